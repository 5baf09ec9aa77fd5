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
    return true;
}

}  // namespace engine::gl
