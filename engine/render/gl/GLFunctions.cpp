// SPDX-License-Identifier: MIT
#include "engine/render/gl/GLFunctions.h"

namespace engine::gl {

bool Functions::load(Loader loader, const char** missing) {
#define TAVENOR_GL_LOAD(type, name)                    \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        if (missing) {                                 \
            *missing = "gl" #name;                     \
        }                                              \
        return false;                                  \
    }
    TAVENOR_GL_FUNCTIONS(TAVENOR_GL_LOAD)
#undef TAVENOR_GL_LOAD
#define TAVENOR_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(loader("gl" #name));
    TAVENOR_GL_OPTIONAL_FUNCTIONS(TAVENOR_GL_LOAD_OPTIONAL)
#undef TAVENOR_GL_LOAD_OPTIONAL
    return true;
}

bool Functions::hasFramebuffers() const {
    bool all = true;
#define TAVENOR_GL_FOUND(type, name) all = all && name != nullptr;
    TAVENOR_GL_OPTIONAL_FUNCTIONS(TAVENOR_GL_FOUND)
#undef TAVENOR_GL_FOUND
    return all;
}

GLuint createTexture(const Functions& gl, int width, int height, const void* rgba) {
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

}  // namespace engine::gl
