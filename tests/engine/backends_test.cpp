// SPDX-License-Identifier: MIT
#include "engine/platform/Backends.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/director/Director.h"
#include "engine/font/FontBackend.h"
#include "engine/font/null/NullFont.h"
#include "engine/platform/Platform.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/res/PictureWatch.h"

namespace {

using Log = std::vector<std::string>;

// Writes its name into the log when it goes.
struct Goes {
    Goes(Log* l, std::string n) : log(l), name(std::move(n)) {}
    Goes(const Goes&) = delete;
    ~Goes() { log->push_back(name); }
    Log* log;
    std::string name;
};

struct GoingFont : engine::NullFont {
    explicit GoingFont(Log& log) : goes{&log, "font"} {}
    Goes goes;
};
struct GoingPlatform : engine::FilePlatform {
    explicit GoingPlatform(Log& log) : goes{&log, "platform"} {}
    Goes goes;
};
struct GoingAudio : engine::NullAudio {
    explicit GoingAudio(Log& log) : goes{&log, "audio"} {}
    Goes goes;
};
struct GoingRenderer : engine::NullRenderer {
    explicit GoingRenderer(Log& log) : goes{&log, "renderer"} {}
    Goes goes;
};
struct GoingView : engine::GLView {
    explicit GoingView(Log& log) : GLView("window", {640, 360}), goes{&log, "window"} {}
    Goes goes;
};

class BackendsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::forgetResolvedPictures();
    }
    void TearDown() override {
        engine::Director::reset();
        engine::forgetResolvedPictures();
    }
};

// Whatever uses another backend goes first: the watcher (which holds the renderer), the
// renderer while its window is open, the window while the video system that made it is up.
TEST_F(BackendsTest, AllGoInTheReverseOfTheirDeclaration) {
    Log log;
    {
        engine::Backends b;
        b.font = std::make_unique<GoingFont>(log);
        b.platform = std::make_unique<GoingPlatform>(log);
        b.audio = std::make_unique<GoingAudio>(log);
        auto factoryGoes = std::make_shared<Goes>(&log, "view factory");
        b.views.set(
            [&log, factoryGoes](const std::string&) { return std::make_unique<GoingView>(log); });
        engine::director().setOpenGLView(engine::GLView::create("Tavenor"));
        b.renderer = std::make_unique<GoingRenderer>(log);
        auto watcherGoes = std::make_shared<Goes>(&log, "picture watcher");
        b.watchPictures([watcherGoes](const std::string&, bool) {});
        factoryGoes.reset();
        watcherGoes.reset();
        ASSERT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Log{"picture watcher", "renderer", "window", "view factory", "audio",
                        "platform", "font"}));
    EXPECT_EQ(engine::director().getOpenGLView(), nullptr);
}

// A view the game was given some other way is not the backends' to take.
TEST_F(BackendsTest, KeepsAViewItDidNotMake) {
    {
        engine::Backends b;
        engine::director().setOpenGLView(
            std::make_unique<engine::GLView>("test", engine::Size{320, 180}));
    }
    ASSERT_NE(engine::director().getOpenGLView(), nullptr);
    EXPECT_EQ(engine::director().getOpenGLView()->getFrameSize().width, 320);
}

// The engine reads the newest set alive, which starts with the headless backends, and goes
// back to the defaults once none is left, whichever order the sets end in.
TEST_F(BackendsTest, TheNewestLiveSetIsRead) {
    engine::Platform* defaultPlatform = &engine::platform();
    engine::Audio* defaultAudio = &engine::audio();
    std::string error;
    engine::Bitmap bitmap;
    EXPECT_FALSE(engine::platform().decodePicture("", bitmap, error));
    EXPECT_EQ(error, "no picture decoder on this platform");
    EXPECT_EQ(engine::GLView::create("t")->getFrameSize().width, 1280);

    auto outer = std::make_unique<engine::Backends>();
    Log log;
    outer->audio = std::make_unique<GoingAudio>(log);
    EXPECT_EQ(&engine::audio(), outer->audio.get());

    auto inner = std::make_unique<engine::Backends>();
    inner->views.set([](const std::string& title) {
        return std::make_unique<engine::GLView>(title, engine::Size{640, 360});
    });
    EXPECT_EQ(&engine::audio(), inner->audio.get());
    EXPECT_NE(&engine::audio(), defaultAudio);
    EXPECT_EQ(&engine::platform(), inner->platform.get());
    EXPECT_EQ(&engine::fontBackend(), inner->font.get());
    EXPECT_EQ(engine::GLView::create("t")->getFrameSize().width, 640);

    outer.reset();  // ends under a newer set
    EXPECT_EQ(&engine::audio(), inner->audio.get());
    inner.reset();
    EXPECT_EQ(&engine::audio(), defaultAudio);
    EXPECT_EQ(&engine::platform(), defaultPlatform);
    EXPECT_EQ(engine::GLView::create("t")->getFrameSize().width, 1280);
}

// A renderer made after the first screen was built still hears of its pictures.
TEST_F(BackendsTest, TheWatcherHearsOfPicturesResolvedBeforeIt) {
    using Told = std::vector<std::pair<std::string, bool>>;
    Told told;
    engine::pictureResolved("a.png");
    {
        engine::Backends b;
        b.watchPictures(
            [&told](const std::string& path, bool ahead) { told.emplace_back(path, ahead); });
        EXPECT_EQ(told, (Told{{"a.png", false}}));
        {
            engine::NamingAhead ahead;
            engine::pictureResolved("b.png");
        }
        engine::pictureNamed("a.png");
        EXPECT_EQ(told, (Told{{"a.png", false}, {"b.png", true}, {"a.png", false}}));
    }
    engine::pictureNamed("a.png");
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace
