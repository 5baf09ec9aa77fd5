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

}  // namespace engine::gl
