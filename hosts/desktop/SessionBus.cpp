// SPDX-License-Identifier: MIT
#include "hosts/desktop/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace desktop {

bool skipSessionBusLaunch() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) {
        return false;
    }
    // The bus library's own default when the address is unset.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st {};
        if (::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
            return false;
        }
    }
    return ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0;
}

}  // namespace desktop
