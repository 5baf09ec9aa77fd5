// SPDX-License-Identifier: MIT
// Frame times across the scene switches of a player's way in and back: the title, Enter to
// the hub, Enter to the battle, and once its cover is gone, Back and Enter to the hub; every
// frame is stepped and drawn as the desktop host does, back to back. Prints the worst frames
// around each switch with the most memory resident until the next one, the frame the
// battle's exit box opens in, what the memory resident is made of before each key, and the
// memory resident at the end. With FRAMES_FILE=FILE in the environment it also writes every
// frame to FILE: game time, ms, ms of the step, scene, MB resident, MB resident at most and
// the main thread's CPU ms of the step (the wall time of a step also holds what the other
// threads on the same cores took from it).
// Pin it (taskset) on a shared machine. The time to the first title frame is bench_startup's:
// this program is not the game's binary and starts no sound device.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RenderRun.h"
#include "ResidentKinds.h"
#include "engine/scene/Scene.h"

namespace {

// Kilobytes of one "VmRSS:" / "VmHWM:" line of /proc/self/status.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + std::string(key).size());
        }
    }
    return -1;
}

constexpr double kBack = 17;  // as in the script below

struct Frame {
    double gameTime;
    double ms;
    double stepMs;     // of which the step, the rest drawing
    double stepCpuMs;  // the main thread's CPU time of the step
    std::string scene;
    long peakKb;  // resident at most so far, read after the frame's timing
    long rssKb;   // resident then
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int w = 1280, h = 720;
    if (argc > 1 && (std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)) {
        std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
        return 2;
    }
    bench::RenderRun run;
    if (!run.start(w, h, "3.5 tap ENTER\n9 tap ENTER\n17 tap BACK\n18 tap ENTER\n",
                   {"--run-for", "24"})) {
        return 1;
    }
    std::vector<Frame> frames;
    // Where the memory resident sits just before each key, read between frames.
    struct Sample {
        double at;
        const char* where;
        bench::ResidentKinds kinds;
    };
    std::vector<Sample> samples{{3.4, "the title", {}},
                                {8.9, "the hub", {}},
                                {16.9, "the battle", {}},
                                {20.9, "the hub again", {}}};
    size_t nextSample = 0;
    while (run.session.nextFrameTime() < 21) {
        double t0 = bench::nowSeconds();
        double cpu0 = threadCpuSeconds();
        double at = run.session.nextFrameTime();
        if (!run.session.runFrame()) {
            break;
        }
        double stepped = bench::nowSeconds();
        double stepCpu = threadCpuSeconds() - cpu0;
        run.draw();
        run.gl.Finish();
        run.window().swap();
        double t1 = bench::nowSeconds();
        auto scene = engine::director().getRunningScene();
        frames.push_back({at, (t1 - t0) * 1000, (stepped - t0) * 1000, stepCpu * 1000,
                          scene ? scene->className() : "none", statusKb("VmHWM:"),
                          statusKb("VmRSS:")});
        if (nextSample < samples.size() && at >= samples[nextSample].at) {
            samples[nextSample++].kinds = bench::residentKinds();
        }
    }
    std::printf("%dx%d\n", w, h);
    // A switch is where the running scene's class changes; a second either side counts.
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].scene == frames[i - 1].scene) {
            continue;
        }
        double worst = 0, worstAt = 0, worstStep = 0, longestStep = 0, longestCpu = 0;
        int over = 0;
        // The most resident from the start until the next switch (or the end).
        size_t next = i + 1;
        while (next < frames.size() && frames[next].scene == frames[next - 1].scene) {
            ++next;
        }
        long peakKb = frames[next - 1].peakKb;
        for (const Frame& f : frames) {
            if (f.gameTime >= frames[i].gameTime - 1.2 && f.gameTime <= frames[i].gameTime + 1.2) {
                over += f.ms > 33;
                if (f.stepCpuMs > longestCpu) {
                    longestStep = f.stepMs, longestCpu = f.stepCpuMs;
                }
                if (f.ms > worst) {
                    worst = f.ms, worstAt = f.gameTime, worstStep = f.stepMs;
                }
            }
        }
        std::printf(
            "switch %s -> %s at %.2f s: worst frame %.1f ms (at %.2f s, %.1f ms of it "
            "the step), %d over 33 ms; %ld MB resident at most until the next switch; the most "
            "main-thread CPU of a step %.1f ms (%.1f ms of wall time)\n",
            frames[i - 1].scene.c_str(), frames[i].scene.c_str(), frames[i].gameTime, worst,
            worstAt, worstStep, over, peakKb / 1024, longestCpu, longestStep);
    }
    // Back at 17 s opens the battle's exit box, a second before the switch back.
    double box = 0;
    for (const Frame& f : frames) {
        if (f.gameTime >= kBack && f.gameTime < kBack + 0.1) {
            box = std::max(box, f.ms);
        }
    }
    for (size_t i = 0; i < nextSample; ++i) {
        bench::printResidentKinds(samples[i].where, samples[i].kinds);
    }
    std::printf("exit box opening at %.0f s: worst frame %.1f ms of the next 0.1 s\n", kBack, box);
    if (const char* list = std::getenv("FRAMES_FILE")) {
        FILE* out = std::fopen(list, "w");
        if (!out) {
            std::perror(list);
            return 1;
        }
        for (const Frame& f : frames) {
            std::fprintf(out, "%.3f %.2f %.2f %s %ld %ld %.2f\n", f.gameTime, f.ms, f.stepMs,
                         f.scene.c_str(), f.rssKb / 1024, f.peakKb / 1024, f.stepCpuMs);
        }
        std::fclose(out);
    }
    std::vector<double> all;
    for (const Frame& f : frames) {
        all.push_back(f.ms);
    }
    std::sort(all.begin(), all.end());
    std::printf("%zu frames: median %.1f ms, worst %.1f ms; resident %ld MB now, %ld MB at most\n",
                all.size(), all[all.size() / 2], all.back(), statusKb("VmRSS:") / 1024,
                statusKb("VmHWM:") / 1024);
    return 0;
}
