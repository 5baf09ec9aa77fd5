// SPDX-License-Identifier: MIT
// The leak checker's list for this program: what the system's font library keeps for the
// life of the process is not ours (see lsan.supp).
#include <fstream>
#include <sstream>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    static const std::string text = [] {
        std::ifstream in(TAVENOR_SOURCE_DIR "/tests/render/lsan.supp");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return text.c_str();
}

// The leak checker's walk over the dynamic thread-local blocks that the GL driver's
// libraries allocate can crash on this system's C library; without the interception those
// blocks are not scanned, which can only report more, never hide a leak.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
