// SPDX-License-Identifier: MIT
#include "support/GameProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {
namespace {

std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> out;
    for (auto& a : args) {
        out.push_back(a.data());
    }
    out.push_back(nullptr);
    return out;
}

// The test's environment, with a display or none, quiet audio and the leak list for the
// system libraries.
std::vector<std::string> childEnvironment(const std::string& display) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv(*e);
        auto eq = kv.find('=');
        env[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
    }
    env.erase("SDL_VIDEODRIVER");
    env.erase("DISPLAY");
    env.erase("WAYLAND_DISPLAY");
    if (!display.empty()) {
        env["DISPLAY"] = display;
    }
    env["SDL_AUDIODRIVER"] = "dummy";
    env["LSAN_OPTIONS"] = "suppressions=" TAVENOR_SOURCE_DIR "/tests/render/lsan.supp";
    // As for this test program (LeakSuppressions.cpp): the leak checker's walk over the GL
    // driver's thread-local blocks can crash the child at exit.
    std::string asan = env.count("ASAN_OPTIONS") ? env["ASAN_OPTIONS"] + ":" : "";
    env["ASAN_OPTIONS"] = asan + "intercept_tls_get_addr=0";
    std::vector<std::string> out;
    for (auto& [k, v] : env) {
        out.push_back(k + "=" + v);
    }
    return out;
}

}  // namespace

bool readLine(int fd, std::string& line) {
    line.clear();
    char c;
    while (::read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return true;
        }
        line += c;
    }
    return !line.empty();
}

Xvfb::Xvfb() {
    int fds[2];
    if (::pipe(fds) != 0) {
        return;
    }
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1920x1080x24",
                                     "-nolisten", "tcp"};
    auto argv = argvOf(args);
    if (posix_spawnp(&mPid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
        mPid = 0;
    }
    ::close(fds[1]);
    std::string number;
    if (mPid && readLine(fds[0], number) && !number.empty()) {
        mDisplay = ":" + number;
    }
    ::close(fds[0]);
}

Xvfb::~Xvfb() {
    if (mPid > 0) {
        ::kill(mPid, SIGTERM);
        ::waitpid(mPid, nullptr, 0);
    }
}

Child spawn(std::vector<std::string> args, const std::string& display) {
    args.insert(args.begin(), TAVENOR_BINARY);
    auto env = childEnvironment(display);
    int fds[2];
    Child c;
    if (::pipe(fds) != 0) {
        return c;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    auto argv = argvOf(args);
    auto envp = argvOf(env);
    if (posix_spawn(&c.pid, TAVENOR_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) {
        c.pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    c.err = fds[0];
    return c;
}

Finished wait(Child c, std::string seen) {
    Finished f;
    f.err = std::move(seen);
    std::string line;
    while (readLine(c.err, line)) {
        f.err += line + "\n";
    }
    ::close(c.err);
    int st = 0;
    ::waitpid(c.pid, &st, 0);
    f.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return f;
}

Finished run(const std::vector<std::string>& args, const std::string& display) {
    return wait(spawn(args, display));
}

}  // namespace test_support
