// SPDX-License-Identifier: MIT
// Frame times of a player's way into the battle and around it: the title, Enter to the hub,
// Enter to the battle, and once its cover is gone each panel and the exit box opened and
// closed in turn. Every frame is stepped, drawn, finished on the GPU and swapped, back to
// back. Beside the battle's frames the same run draws its references, in turn with them so
// that other load on the machine falls on all alike: the clear + swap, the frame's quads in
// one draw call, and one screen of the plainest textured fill, nearest and bilinear. Prints
// per phase the 50th, 90th and 99th percentile and the worst frame, the share within 16.7 ms,
// the most screens drawn and draw calls of a frame, and the median frame over the bilinear
// floor. Each window size runs in a child process of its own, on SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise. Pin it on a shared machine, e.g. two cores of
// Mesa's software GL:
//   LP_NUM_THREADS=2 taskset -c 2,3 build/rel/bench/bench_render_play [WxH]

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderRun.h"
#include "engine/render/gl/ReferenceDraws.h"

namespace {

// The keys of the way, game seconds. The battle's cover is gone by 15; a panel takes about
// a second to slide in and another to slide out.
constexpr double kToHub = 3.5, kToBattle = 9;
constexpr double kWeapon = 17.5, kHero = 23, kSkin = 28.5, kExit = 34, kHold = 2.5;
constexpr double kEnd = 38;

std::string script() {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%.2f tap ENTER\n%.2f tap ENTER\n"
                  "%.2f tap UP\n%.2f tap BACK\n%.2f tap LEFT\n%.2f tap BACK\n"
                  "%.2f tap RIGHT\n%.2f tap BACK\n%.2f tap BACK\n%.2f tap BACK\n",
                  kToHub, kToBattle, kWeapon, kWeapon + kHold, kHero, kHero + kHold, kSkin,
                  kSkin + kHold, kExit, kExit + kHold);
    return text;
}

struct Phase {
    const char* name;
    std::vector<std::pair<double, double>> spans;  // [from, to) in game seconds
    bool references;                               // timed beside its references
};

constexpr double kSlide = 1.2;  // a panel's slide, with room
const std::vector<Phase> kPhases = {
    {"title", {{1, kToHub}}, false},
    {"hub", {{kToHub + 2, kToBattle}}, false},
    {"battle",
     {{15.5, kWeapon},
      {kWeapon + kHold + kSlide, kHero},
      {kHero + kHold + kSlide, kSkin},
      {kSkin + kHold + kSlide, kExit},
      {kExit + kHold + 0.2, kEnd}},
     true},
    {"weapon panel", {{kWeapon + kSlide, kWeapon + kHold}}, true},
    {"hero panel", {{kHero + kSlide, kHero + kHold}}, true},
    {"skin panel", {{kSkin + kSlide, kSkin + kHold}}, true},
    {"exit box", {{kExit + 0.2, kExit + kHold}}, true},
    {"panels sliding",
     {{kWeapon, kWeapon + kSlide},
      {kWeapon + kHold, kWeapon + kHold + kSlide},
      {kHero, kHero + kSlide},
      {kHero + kHold, kHero + kHold + kSlide},
      {kSkin, kSkin + kSlide},
      {kSkin + kHold, kSkin + kHold + kSlide}},
     true},
};

int phaseAt(double t) {
    for (size_t p = 0; p < kPhases.size(); ++p) {
        for (auto [from, to] : kPhases[p].spans) {
            if (t >= from && t < to) {
                return static_cast<int>(p);
            }
        }
    }
    return -1;  // a switch, a cover: timed as a whole by bench_render_switches
}

struct Samples {
    std::vector<double> ms;
    double at(double share) {
        if (ms.empty()) {
            return 0;
        }
        std::sort(ms.begin(), ms.end());
        size_t i = std::min(ms.size() - 1, static_cast<size_t>(share * ms.size()));
        return ms[i];
    }
};

struct PhaseResult {
    Samples frame, replay;
    double maxScreens = 0;
    int maxCalls = 0;
    int within = 0;  // frames within 16.7 ms
};

// Every 3rd frame of a timed phase draws the references after it.
constexpr int kReferenceEvery = 3;

int runSize(int width, int height) {
    bench::RenderRun run;
    if (!run.start(width, height, script(), {"--run-for", "40"})) {
        return 1;
    }
    auto& renderer = *run.renderer;
    engine::gl::ReferenceDraws references(renderer);
    auto timed = [&](auto&& draw) {
        double t0 = bench::nowSeconds();
        draw();
        run.gl.Finish();
        run.window().swap();
        run.gl.Finish();
        return (bench::nowSeconds() - t0) * 1000;
    };
    std::vector<PhaseResult> results(kPhases.size());
    Samples clear, nearest, bilinear;
    int frame = 0;
    while (run.session.nextFrameTime() < kEnd) {
        double at = run.session.nextFrameTime();
        bool ran = true;
        double ms = timed([&] {
            ran = run.session.runFrame();
            run.draw();
        });
        if (!ran) {
            break;
        }
        int p = phaseAt(at);
        if (p < 0) {
            continue;
        }
        PhaseResult& r = results[p];
        const engine::gl::FrameStats& s = renderer.lastFrame();
        r.frame.ms.push_back(ms);
        r.within += ms <= 16.7;
        r.maxScreens = std::max(r.maxScreens, s.screens);
        r.maxCalls = std::max(r.maxCalls, s.drawCalls);
        if (kPhases[p].references && ++frame % kReferenceEvery == 0) {
            r.replay.ms.push_back(timed([&] { references.replayInOneDraw(); }));
            clear.ms.push_back(timed([&] { references.clearOnly(); }));
            nearest.ms.push_back(timed([&] { references.fillOneScreen(true); }));
            bilinear.ms.push_back(timed([&] { references.fillOneScreen(false); }));
        }
    }
    double floor = bilinear.at(0.5);
    std::printf("%dx%d, after title -> hub -> battle\n", width, height);
    std::printf("%-15s %6s %7s %7s %7s %7s %7s %8s %6s %9s %8s\n", "phase", "frames", "p50", "p90",
                "p99", "worst", "<16.7ms", "screens", "calls", "one call", "p50/fill");
    for (size_t p = 0; p < kPhases.size(); ++p) {
        PhaseResult& r = results[p];
        size_t n = r.frame.ms.size();
        if (n == 0) {
            continue;
        }
        char replay[16] = "        -", ratio[16] = "       -";
        if (!r.replay.ms.empty()) {
            std::snprintf(replay, sizeof replay, "%9.2f", r.replay.at(0.5));
            std::snprintf(ratio, sizeof ratio, "%8.2f", r.frame.at(0.5) / floor);
        }
        std::printf("%-15s %6zu %7.2f %7.2f %7.2f %7.2f %6.1f%% %8.2f %6d %s %s\n", kPhases[p].name,
                    n, r.frame.at(0.5), r.frame.at(0.9), r.frame.at(0.99), r.frame.at(1),
                    100.0 * r.within / n, r.maxScreens, r.maxCalls, replay, ratio);
    }
    std::printf(
        "references (p50 of %zu): clear+swap %.2f ms, one screen nearest %.2f ms, "
        "bilinear %.2f ms\n\n",
        clear.ms.size(), clear.at(0.5), nearest.at(0.5), floor);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<std::pair<int, int>> sizes = {{1280, 720}, {1920, 1080}, {3840, 2160}};
    if (argc > 1) {
        int w = 0, h = 0;
        if (argc > 2 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
            return 2;
        }
        sizes = {{w, h}};
    }
    int failures = 0;
    for (auto [w, h] : sizes) {
        pid_t child = fork();
        if (child == 0) {
            std::_Exit(runSize(w, h));
        }
        int status = 0;
        waitpid(child, &status, 0);
        failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return failures ? 1 : 0;
}
