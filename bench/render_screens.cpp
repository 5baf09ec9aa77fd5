// SPDX-License-Identifier: MIT
// What drawing a frame of each screen costs on this machine's GL, next to its references
// measured in the same run: every quad drawn as it came (how frames were drawn before only
// what shows was), the same quads replayed in one draw call on one texture, and the clear +
// swap floor. Above the design size it also draws the frame at the design size into a
// texture scaled once to the window, to weigh that against drawing at the window's size.
// The five are drawn in turn, frame after frame, and each gives its median. Each
// screen runs in a child process of its own, on SDL's offscreen driver unless SDL_VIDEODRIVER says
// otherwise. The "to battle" cases are frames of the split-columns transition from the hub,
// held at 10 % and 50 % of the way. A second argument keeps only the screens whose name holds
// it (for a profile of one). Pin it (taskset) on a shared machine.

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RenderRun.h"
#include "engine/render/gl/ReferenceDraws.h"

namespace {

struct Screen {
    const char* name;
    std::vector<std::string> args;
    const char* script;
    double at;
};

const std::vector<Screen> kScreens = {
    {"title", {}, "", 3.4},
    {"title exit box", {}, "3.4 tap BACK\n", 4.1},
    {"hub", {"--scene", "hub"}, "", 3.4},
    {"hub panel", {"--scene", "hub"}, "3.2 tap RIGHT\n3.5 tap ENTER\n", 5.1},
    {"hub exit box", {"--scene", "hub"}, "3.2 tap BACK\n", 4.1},
    {"battle cover", {"--scene", "battle"}, "", 3.0},
    {"battle", {"--scene", "battle"}, "", 8.0},
    {"battle weapon panel", {"--scene", "battle"}, "6 tap UP\n", 8.0},
    {"battle hero panel", {"--scene", "battle"}, "6 tap LEFT\n", 8.0},
    {"battle skin panel", {"--scene", "battle"}, "6 tap RIGHT\n", 8.0},
    {"battle exit box", {"--scene", "battle"}, "6 tap BACK\n", 8.0},
    {"to battle, 10%", {"--scene", "hub"}, "3.2 tap ENTER\n", 3.32},
    {"to battle, 50%", {"--scene", "hub"}, "3.2 tap ENTER\n", 3.72},
};

constexpr int kRepeats = 40;

// The median milliseconds of each of `draws`, each finished on the GPU and swapped. They run
// in turn, kRepeats rounds, so that the machine's other load falls on all of them alike.
std::vector<double> medians(desktop::Window& window, const engine::gl::Functions& gl,
                            const std::vector<std::function<void()>>& draws) {
    std::vector<std::vector<double>> ms(draws.size());
    for (int i = 0; i < kRepeats + 3; ++i) {
        for (size_t d = 0; d < draws.size(); ++d) {
            double t0 = bench::nowSeconds();
            draws[d]();
            gl.Finish();
            window.swap();
            gl.Finish();
            if (i >= 3) {  // the first frames upload textures
                ms[d].push_back((bench::nowSeconds() - t0) * 1000);
            }
        }
    }
    std::vector<double> out;
    for (auto& m : ms) {
        std::sort(m.begin(), m.end());
        out.push_back(m[m.size() / 2]);
    }
    return out;
}

int runScreen(const Screen& screen, int width, int height) {
    bench::RenderRun run;
    if (!run.start(width, height, screen.script, screen.args)) {
        return 1;
    }
    while (run.session.nextFrameTime() < screen.at && run.session.runFrame()) {
    }
    auto& renderer = run.renderer;
    engine::gl::ReferenceDraws references(*renderer);
    engine::gl::FrameStats s, everyStats;
    bool scaled = false;
    auto frame = [&](bool onlyWhatShows, bool scaleOnce) {
        renderer->setOnlyWhatShows(onlyWhatShows);
        renderer->setScaleOnce(scaleOnce);
        run.draw();
    };
    std::vector<double> t =
        medians(run.window(), run.gl,
                {[&] {
                     frame(true, false);
                     s = renderer->lastFrame();
                 },
                 [&] {
                     frame(true, true);
                     scaled = renderer->lastFrame().scaledOnce;
                 },
                 [&] {
                     frame(false, false);
                     everyStats = renderer->lastFrame();
                 },
                 [&] { references.replayInOneDraw(); },  // the quads of the frame just drawn
                 [&] { references.clearOnly(); }});
    double shown = t[0], once = t[1], every = t[2], replay = t[3], floor = t[4];
    char onceText[16] = "      -";
    if (scaled) {
        std::snprintf(onceText, sizeof onceText, "%7.2f", once);
    }
    std::printf(
        "%-20s %4dx%-4d %7.2f ms %5.2f scr %2d calls | scaled once %s ms | as given %7.2f ms"
        " %5.2f scr %2d calls | one-call replay %7.2f ms | clear+swap %6.2f ms\n",
        screen.name, width, height, shown, s.screens, s.drawCalls, onceText, every,
        everyStats.screens, everyStats.drawCalls, replay, floor);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<std::pair<int, int>> sizes = {{1280, 720}, {1920, 1080}};
    if (argc > 1) {
        int w = 0, h = 0;
        if (std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "usage: %s [WxH [SCREEN]]\n", argv[0]);
            return 2;
        }
        sizes = {{w, h}};
    }
    std::string only = argc > 2 ? argv[2] : "";
    std::printf(
        "%-20s %-9s  only what shows               | at design size | every quad as given"
        "           | references\n",
        "screen", "window");
    std::fflush(stdout);
    int failures = 0;
    for (auto [w, h] : sizes) {
        for (const Screen& screen : kScreens) {
            if (std::string(screen.name).find(only) == std::string::npos) {
                continue;
            }
            pid_t child = fork();
            if (child == 0) {
                std::_Exit(runScreen(screen, w, h));
            }
            int status = 0;
            waitpid(child, &status, 0);
            failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    return failures ? 1 : 0;
}
