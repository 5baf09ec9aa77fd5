// SPDX-License-Identifier: MIT
#include "hosts/headless/Session.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/FirstScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/clock/WallClock.h"
#include "engine/director/Director.h"
#include "engine/res/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "hosts/headless/AssetRoot.h"
#include "hosts/headless/Dump.h"
#include "hosts/headless/StartHold.h"

namespace host {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

bool readText(const std::string& path, std::string& out) {
    std::ostringstream ss;
    if (path == "-") {
        ss << std::cin.rdbuf();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return false;
        }
        ss << in.rdbuf();
    }
    out = ss.str();
    return true;
}

Session::~Session() {
    finish();
}

bool Session::fail(int status, std::string message) {
    mExitStatus = status;
    mError = std::move(message);
    return false;
}

double Session::frameSeconds() const {
    return engine::director().frameDelta();
}

double Session::clockTime() const {
    return engine::director().gameTime() + mBackgroundSeconds;
}

double Session::nextFrameTime() const {
    return clockTime() + frameSeconds();
}

bool Session::start(const Options& options) {
    mOptions = options;
    // Checked before anything is opened: a wrong folder is a bad argument.
    AssetRoot assets =
        findAssetRoot(options.assets, std::getenv("TAVENOR_ASSETS"), runningBinary());
    if (!assets.error.empty()) {
        return fail(2, assets.error);
    }
    if (!openOutputs(options) || !readScript(options)) {
        return false;
    }
    planRun(options);
    return prepareEngine(options, assets.folder) && launch(options);
}

bool Session::openOutputs(const Options& options) {
    if (!options.logFile.empty()) {
        mLogOut = std::fopen(options.logFile.c_str(), "w");
        if (!mLogOut) {
            return fail(
                1, "cannot write the log file " + options.logFile + ": " + std::strerror(errno));
        }
        std::FILE* out = mLogOut;
        engine::setLogSink([out](engine::LogLevel, std::string_view, std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), out);
            std::fputc('\n', out);
            std::fflush(out);
        });
    }
    mDumpOut = stdout;
    if (!options.dumpFile.empty()) {
        mDumpOut = std::fopen(options.dumpFile.c_str(), "w");
        if (!mDumpOut) {
            return fail(
                1, "cannot write the dump file " + options.dumpFile + ": " + std::strerror(errno));
        }
    }

    return true;
}

bool Session::readScript(const Options& options) {
    // The frame step is known only after launch; a script's taps need it, so use the one
    // the launch sets (60 per second).
    const double step = static_cast<float>(app::kFrameInterval);
    if (!options.script.empty()) {
        std::string text;
        if (!readText(options.script, text)) {
            return fail(2, "script: cannot read " + options.script);
        }
        ScriptParse parsed = parseScript(text, step);
        if (!parsed.error.empty()) {
            return fail(2, parsed.error);
        }
        mEvents = std::move(parsed.events);
    }
    return true;
}

void Session::planRun(const Options& options) {
    double last = 0;
    for (const auto& d : options.dumps) {
        if (d.atEnd) {
            ++mEndDumps;
        } else {
            mDumpTimes.push_back(d.seconds);
            last = std::max(last, d.seconds);
        }
    }
    std::sort(mDumpTimes.begin(), mDumpTimes.end());
    for (const auto& e : mEvents) {
        last = std::max(last, e.seconds);
    }
    for (const auto& s : options.screenshots) {
        last = std::max(last, s.seconds);
    }
    mRunFor = options.runFor ? *options.runFor : last + 1;
}

bool Session::prepareEngine(const Options& options, const std::string& assetFolder) {
    std::string storePath = options.store.empty() ? engine::defaultStorePath() : options.store;
    // A --store that names a folder or a device is a mistake on the command line; at the
    // default place the game still plays, without saving, and the store logs why.
    if (std::string kind = engine::whyNotASaveFile(storePath);
        !kind.empty() && !options.store.empty()) {
        return fail(2, "the save " + storePath + " is " + kind + ", not a file");
    }
    bool storeInUse = false;
    if (storePath.empty()) {
        // Never in the current folder, which may be anything, the asset tree included.
        std::fprintf(stderr,
                     "tavenor: no home folder for the save (HOME is unset or relative): playing "
                     "without saving\n");
        engine::installSettings(nullptr);
    } else {
        holdBeforeTheSaveOpens();
        engine::installSettings(engine::openSqliteStore(storePath, &storeInUse));
    }
    if (storeInUse) {
        // Two copies on one save would lose each other's progress. With a window the player
        // still gets a game, which saves nothing (the store's log says so too).
        std::string message = "the save " + storePath + " is in use by another copy of the game";
        if (options.headless) {
            engine::installSettings(nullptr);
            return fail(1, message);
        }
        std::fprintf(stderr, "tavenor: %s: playing without saving\n", message.c_str());
    }

    if (options.seed) {
        engine::seedRandom(*options.seed);
    }
    if (options.now) {
        auto start = *parseLocalTime(*options.now);
        engine::setWallClockSource([start] {
            return start + static_cast<engine::LocalSeconds>(engine::director().gameTime());
        });
    }
    // A fresh engine, as in a new process, also when one process runs the game twice.
    engine::Director::reset();
    engine::files().clearSearchPaths();
    engine::files().setRoot(assetFolder);
    return true;
}

bool Session::launch(const Options& options) {
    mApp = app::startHook();
    mApp->initGLContextAttrs();
    if (!options.scene.empty()) {
        std::string error;
        std::string name = options.scene;
        // Building a screen needs the view and the search paths, so it happens in the launch.
        mApp->setFirstScene([name, this]() {
            std::string why;
            auto scene = app::createFirstScene(name, why);
            if (!scene) {
                mError = why;
            }
            return scene;
        });
    }
    mStarted = true;
    if (!mApp->applicationDidFinishLaunching()) {
        if (mError.empty()) {
            mError = "the game did not launch";
        }
        mExitStatus = options.scene.empty() ? 1 : 2;
        return false;
    }
    // A dump asked for time 0 shows the first scene before any frame.
    while (mNextDump < mDumpTimes.size() && mDumpTimes[mNextDump] <= kTimeEpsilon) {
        writeDump();
        ++mNextDump;
    }
    return true;
}

bool Session::runFrame() {
    auto& d = engine::director();
    if (mFinished || d.hasEnded()) {
        return false;
    }
    double t = nextFrameTime();
    while (mNextEvent < mEvents.size() && mEvents[mNextEvent].seconds <= t + kTimeEpsilon) {
        deliver(mEvents[mNextEvent++]);
    }
    if (d.isAnimating()) {
        d.mainLoop();
    } else {
        mBackgroundSeconds += frameSeconds();
    }
    double now = clockTime();
    while (mNextDump < mDumpTimes.size() && mDumpTimes[mNextDump] <= now + kTimeEpsilon) {
        writeDump();
        ++mNextDump;
    }
    return !d.hasEnded();
}

void Session::deliver(const ScriptEvent& event) {
    switch (event.action) {
        case ScriptAction::Key:
            engine::director().queueKey(event.code, event.pressed);
            break;
        case ScriptAction::Background:
            mApp->applicationDidEnterBackground();
            break;
        case ScriptAction::Foreground:
            mApp->applicationWillEnterForeground();
            break;
        case ScriptAction::Kill:
            // As the system kills a background app: no exit hook, no end-of-run dump.
            std::raise(SIGKILL);
            break;
    }
}

void Session::writeDump() {
    std::string line = dumpNow().dump();
    std::fprintf(mDumpOut, "%s\n", line.c_str());
    std::fflush(mDumpOut);
}

void Session::finish() {
    if (mFinished) {
        return;
    }
    mFinished = true;
    if (mStarted) {
        for (int i = 0; i < mEndDumps; ++i) {
            writeDump();
        }
        // The running scene leaves the stage and saves what it saves then.
        engine::director().endNow();
        mApp.reset();
        engine::installSettings(nullptr);  // closes the file store while the process is whole
        engine::setWallClockSource(nullptr);
    }
    if (mDumpOut && mDumpOut != stdout) {
        std::fclose(mDumpOut);
    }
    mDumpOut = nullptr;
    if (mLogOut) {
        engine::setLogSink(nullptr);
        std::fclose(mLogOut);
        mLogOut = nullptr;
    }
}

}  // namespace host
