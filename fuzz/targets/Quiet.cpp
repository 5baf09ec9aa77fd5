// SPDX-License-Identifier: MIT
#include "engine/base/Log.h"
#include "engine/res/FileUtils.h"
#include "fuzz/Targets.h"

namespace fuzz {

void quietEngine() {
    static const bool done = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
        // Page and texture names resolve against real pictures.
        engine::files().setRoot(TAVENOR_SOURCE_DIR "/tests/resources/fixtures");
        engine::files().clearSearchPaths();
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
