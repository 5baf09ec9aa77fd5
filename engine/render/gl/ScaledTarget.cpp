// SPDX-License-Identifier: MIT
#include "engine/render/gl/ScaledTarget.h"

#include <cstdlib>
#include <cstring>

#include "engine/render/gl/FramePlan.h"

namespace engine::gl {
namespace {

bool desktopHasFramebuffers(const Functions& gl) {
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    if (version && std::atoi(version) >= 3) {
        return true;
    }
    const char* extensions = reinterpret_cast<const char*>(gl.GetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
}

}  // namespace

ScaledTarget::ScaledTarget(const Functions& gl, bool es) : mGl(gl) {
    mSupported = gl.hasFramebuffers() && (es || desktopHasFramebuffers(gl));
    if (!mSupported) {
        return;
    }
}

ScaledTarget::~ScaledTarget() {
    release();
}

void ScaledTarget::release() {
    if (mFramebuffer) {
        mGl.DeleteFramebuffers(1, &mFramebuffer);
        mFramebuffer = 0;
    }
    if (mTexture) {
        mGl.DeleteTextures(1, &mTexture);
        mTexture = 0;
    }
}

bool ScaledTarget::prepare(int width, int height) {
    if (!mSupported) {
        return false;
    }
    if (width != mWidth || height != mHeight) {
        release();
        mWidth = width, mHeight = height;
        mBroken = false;
        mTexture = createTexture(mGl, width, height, nullptr);
        mGl.GenFramebuffers(1, &mFramebuffer);
        mGl.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        mGl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
        // Which formats a texture can be drawn into is up to an ES 2.0 implementation.
        if (mGl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release();
            mBroken = true;
        }
        mGl.BindTexture(GL_TEXTURE_2D, 0);
        unbind();
    }
    return !mBroken;
}

void ScaledTarget::bind() {
    mGl.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
}

void ScaledTarget::unbind() {
    if (mSupported) {
        mGl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void ScaledTarget::drawToWindow(int windowWidth, int windowHeight, GLint mapLoc, GLuint indices) {
    unbind();
    mGl.Viewport(0, 0, windowWidth, windowHeight);
    mQuad.draw(mTexture, mapLoc, indices);
}

}  // namespace engine::gl
