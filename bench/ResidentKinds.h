// SPDX-License-Identifier: MIT
#pragma once

// What the memory resident is made of, from /proc/self/smaps and malloc's own counts: the
// figures that tell a texture kept too long from a library's pages or a heap that keeps what
// was freed.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

struct ResidentKinds {
    long libraryKb = 0;     // mapped files whose name holds ".so"
    long driverKb = 0;      // of which the GL driver and its compiler
    long heapKb = 0;        // the main heap, [heap]
    long anonKb = 0;        // nameless maps: malloc's mapped blocks, thread heaps, the driver's
    long otherKb = 0;       // stacks, the program, other files
    double heapFreeMb = 0;  // free in malloc's heaps, resident or not
    double mappedMb = 0;    // in blocks malloc mapped for themselves (textures, pixels)
};

inline ResidentKinds residentKinds() {
    ResidentKinds k;
    std::ifstream in("/proc/self/smaps");
    std::string line;
    long* kind = &k.otherKb;
    bool driver = false;
    while (std::getline(in, line)) {
        unsigned long from = 0, to = 0;
        int nameAt = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &nameAt) == 2 &&
            nameAt > 0) {
            std::string name = line.substr(static_cast<size_t>(nameAt));
            driver = name.find("dri") != std::string::npos ||
                     name.find("LLVM") != std::string::npos ||
                     name.find("gallium") != std::string::npos;
            kind = name.empty()                            ? &k.anonKb
                   : name == "[heap]"                      ? &k.heapKb
                   : name.find(".so") != std::string::npos ? &k.libraryKb
                                                           : &k.otherKb;
        } else if (line.rfind("Rss:", 0) == 0) {
            long kb = std::atol(line.c_str() + 4);
            *kind += kb;
            if (kind == &k.libraryKb && driver) {
                k.driverKb += kb;
            }
        }
    }
    struct mallinfo2 m = mallinfo2();
    k.heapFreeMb = static_cast<double>(m.fordblks) / (1024 * 1024);
    k.mappedMb = static_cast<double>(m.hblkhd) / (1024 * 1024);
    return k;
}

inline void printResidentKinds(const char* where, const ResidentKinds& k) {
    std::printf(
        "resident in %s: %ld MB libraries (%ld MB of them the GL driver), %ld MB heap (%.1f MB "
        "free in malloc's heaps), %ld MB nameless maps (%.1f MB in malloc's mapped blocks), "
        "%ld MB other\n",
        where, k.libraryKb / 1024, k.driverKb / 1024, k.heapKb / 1024, k.heapFreeMb,
        k.anonKb / 1024, k.mappedMb, k.otherKb / 1024);
}

}  // namespace bench
