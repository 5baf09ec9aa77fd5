// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "hosts/headless/Options.h"
#include "hosts/headless/Script.h"

namespace host {

// One run of the game on game time, shared by the headless and the desktop host: it opens
// the store, seeds the random engine, launches the game, and around every frame delivers the
// script's keys and writes the requested dumps. The host decides when a frame runs.
class Session {
  public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Everything before the first frame; false with `error()` and `exitStatus()` set.
    bool start(const Options& options);
    // Runs one step of the clock: due script events first, then the frame (none while the
    // game is in the background), then due dumps. False once finished.
    bool runFrame();
    // Ends the game through the director (the scene leaves the stage and saves) and closes
    // the store. Safe to call twice.
    void finish();

    bool finished() const { return mFinished; }
    const std::string& error() const { return mError; }
    int exitStatus() const { return mExitStatus; }
    // Game time at which a run without a window stops (design contract of --run-for).
    double runForSeconds() const { return mRunFor; }
    double frameSeconds() const;
    // The script's clock: game time plus the time spent in the background, where the clock
    // goes on but no frame runs.
    double clockTime() const;
    // The clock's time at the next step.
    double nextFrameTime() const;
    GameApplication* application() const { return mApp.get(); }

  private:
    // The steps of start, in order: the log and dump files, the script's events, the dump
    // times and how long to run, the store, seed, clock and resource root, then the launch.
    bool openOutputs(const Options& options);
    bool readScript(const Options& options);
    void planRun(const Options& options);
    bool prepareEngine(const Options& options, const std::string& assetFolder);
    bool launch(const Options& options);
    bool fail(int status, std::string message);
    void writeDump();
    void deliver(const ScriptEvent& event);

    Options mOptions;
    std::unique_ptr<GameApplication> mApp;
    std::vector<ScriptEvent> mEvents;
    size_t mNextEvent = 0;
    std::vector<double> mDumpTimes;  // sorted; end-of-run dumps are separate
    size_t mNextDump = 0;
    int mEndDumps = 0;
    double mRunFor = 1;
    double mBackgroundSeconds = 0;
    std::FILE* mDumpOut = nullptr;
    std::FILE* mLogOut = nullptr;
    bool mStarted = false;
    bool mFinished = false;
    std::string mError;
    int mExitStatus = 0;
};

// Reads a whole file, or stdin for "-".
bool readText(const std::string& path, std::string& out);

}  // namespace host
