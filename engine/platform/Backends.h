// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/res/PictureWatch.h"
#include "engine/view/GLView.h"

namespace engine {

class Audio;
class FontBackend;
class Platform;
class Renderer;

// Makes the views the launch asks for. A view it made is the director's, but it goes with the
// maker: a window must close while the video system that made it is still there.
class ViewMaker {
  public:
    ViewMaker() = default;
    ~ViewMaker();
    ViewMaker(const ViewMaker&) = delete;
    ViewMaker& operator=(const ViewMaker&) = delete;

    // Null: a bare view of 1280 x 720, nothing on screen.
    void set(GLView::Factory factory) { mFactory = std::move(factory); }
    std::unique_ptr<GLView> make(const std::string& title);

  private:
    GLView::Factory mFactory;
    const GLView* mMade = nullptr;
};

// The services a host plugs into the engine, in one object. While it lives it is the set
// the engine reads (engine::platform(), audio(), fontBackend(), the view and the picture
// watcher); when it ends the newest one still alive is read, down to the headless defaults.
// The members are declared in the order they come up, so they go in the reverse one: what
// uses another backend is declared after it. They go as: the picture watcher, the renderer,
// the window (with its factory), the music, the platform, the fonts.
class Backends {
  public:
    Backends();
    ~Backends();
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;

  private:
    // First, so that it goes last: the engine reads these members until all have gone.
    struct Installation {
        Installation(Backends* self, bool install);
        ~Installation();
        Backends* self;  // null for the defaults, which are never installed
        Backends* before = nullptr;
    };
    explicit Backends(bool install);
    friend Backends& backends();
    Installation mInstallation;

  public:
    // Each starts as the headless one: no system fonts, plain files and no decoder, music
    // that only keeps track of what would play.
    std::unique_ptr<FontBackend> font;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Audio> audio;
    // The window, made at the launch; closed after the renderer that draws into it.
    ViewMaker views;
    // Held here for the order only, as it must go while its context exists; the host draws
    // with it through the director.
    std::unique_ptr<Renderer> renderer;

    // Told of each picture named (see PictureWatch.h), at once of every one resolved before.
    // Goes first, as it usually holds the renderer.
    void watchPictures(PictureWatcher watcher);
    const PictureWatcher& pictureWatcher() const { return mWatcher; }

  private:
    PictureWatcher mWatcher;
};

// The set installed last and still alive; the headless defaults when there is none.
Backends& backends();

}  // namespace engine
