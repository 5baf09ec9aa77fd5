// SPDX-License-Identifier: MIT
// Decoding the title's pictures as the desktop's decode worker does (SDL_image into
// premultiplied RGBA, and the picture's shape read from its alpha), one after the other on
// this thread, with the decoder's allocation settings. Prints the least and the median time of
// each over 15 decodes. Pin it (taskset) on a shared machine.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Backends.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/PictureDecoder.h"

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main() {
    engine::Backends backends;
    backends.platform = std::make_unique<engine::SdlPlatform>();
    engine::gl::PictureDecoder decoder(1);  // for its allocation settings; it decodes nothing
    const char* pictures[] = {"startscene/db_sp.jpg", "gameloadscene/background-1.png",
                              "gameloadscene/shadow.png", "gameloadscene/transfiguration_1.png"};
    int status = 0;
    for (const char* name : pictures) {
        std::string path = std::string(TAVENOR_SOURCE_DIR "/assets/") + name;
        std::vector<double> ms;
        engine::gl::DecodedPicture d;
        for (int i = 0; i < 15; ++i) {
            double start = nowMs();
            d = engine::gl::decodeWithShape(path);
            ms.push_back(nowMs() - start);
        }
        if (!d.error.empty()) {
            std::fprintf(stderr, "bench: %s: %s\n", name, d.error.c_str());
            status = 1;
            continue;
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-36s %4dx%-4d least %6.2f ms, median %6.2f ms\n", name, d.pixels.width,
                    d.pixels.height, ms.front(), ms[ms.size() / 2]);
    }
    return status;
}
