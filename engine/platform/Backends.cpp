// SPDX-License-Identifier: MIT
#include "engine/platform/Backends.h"

#include <atomic>

#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/director/Director.h"
#include "engine/font/FontBackend.h"
#include "engine/font/null/NullFont.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Pictures decode on worker threads, which read the platform through this.
std::atomic<Backends*> installed{nullptr};
}  // namespace

ViewMaker::~ViewMaker() {
    if (mMade && Director::exists() && director().getOpenGLView() == mMade) {
        director().setOpenGLView(nullptr);
    }
}

std::unique_ptr<GLView> ViewMaker::make(const std::string& title) {
    if (!mFactory) {
        return std::make_unique<GLView>(title, Size{1280, 720});
    }
    std::unique_ptr<GLView> view = mFactory(title);
    mMade = view.get();
    return view;
}

Backends::Installation::Installation(Backends* s, bool install) : self(install ? s : nullptr) {
    if (self) {
        before = installed.exchange(self);
    }
}

Backends::Installation::~Installation() {
    if (!self) {
        return;
    }
    // Sets usually end newest first. One that ends under a newer one (an activity destroyed
    // after the next was created) leaves the chain, and the newer stays installed.
    Backends* top = installed.load();
    if (top == self) {
        installed.store(before);
        return;
    }
    for (Backends* b = top; b; b = b->mInstallation.before) {
        if (b->mInstallation.before == self) {
            b->mInstallation.before = before;
            return;
        }
    }
}

Backends::Backends() : Backends(true) {}

Backends::Backends(bool install)
    : mInstallation(this, install),
      font(std::make_unique<NullFont>()),
      platform(std::make_unique<FilePlatform>()),
      audio(std::make_unique<NullAudio>()) {}

Backends::~Backends() = default;

void Backends::watchPictures(PictureWatcher watcher) {
    mWatcher = std::move(watcher);
    if (mWatcher) {
        tellResolvedPictures(mWatcher);
    }
}

Backends& backends() {
    if (Backends* b = installed.load()) {
        return *b;
    }
    static Backends defaults(false);
    return defaults;
}

}  // namespace engine
