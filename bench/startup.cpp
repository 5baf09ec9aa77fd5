// SPDX-License-Identifier: MIT
// The time from the exec of the real `tavenor` to the return of its first buffer swap, which
// shows the title's first frame in a window under an X server of this program's own (Xvfb,
// Mesa's software GL). The child takes the clock just before its execve; a preloaded wrapper
// (bench/preload/first_swap.cpp) takes it when the first SDL_GL_SwapWindow returns. Nothing
// in the game is changed for it, so two builds, given as arguments, are timed in turn, run by
// run, and load from elsewhere on the machine falls on both alike (and on the three ways of
// starting it, below). Every binary runs once first, untimed, so that its files are in the
// page cache and its save exists.
//
//   bench_startup [--runs N] [BINARY...]     (default: this build's tavenor, 7 runs)
//
// Pin it (taskset): the game, its GL threads and the X server share the cores given.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// Xvfb on a free display, which it names through a pipe once it is ready.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        mPid = ::fork();
        if (mPid == 0) {
            ::close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buf[16] = {};
        ssize_t n = mPid > 0 ? ::read(fds[0], buf, sizeof buf - 1) : -1;
        ::close(fds[0]);
        if (n > 0) {
            mDisplay = ":" + std::string(buf, static_cast<size_t>(n - (buf[n - 1] == '\n')));
        }
    }
    ~XServer() {
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    const std::string& display() const { return mDisplay; }

  private:
    pid_t mPid = -1;
    std::string mDisplay;
};

struct Mode {
    const char* name;
    std::vector<std::string> args;
    const char* audioDriver;  // SDL_AUDIODRIVER, or none
};

// Milliseconds from the exec to the first swap; negative when the run failed (its output is
// then in `log`).
double runOnce(const std::string& binary, const Mode& mode, const fs::path& store,
               const std::string& display, const fs::path& log) {
    std::vector<std::string> args = {binary, "--store", store.string(), "--run-for", "0.3"};
    args.insert(args.end(), mode.args.begin(), mode.args.end());
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv(*e);
        for (const char* drop : {"DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "LD_PRELOAD=",
                                 "WAYLAND_DISPLAY="}) {
            if (kv.rfind(drop, 0) == 0) {
                kv.clear();
            }
        }
        if (!kv.empty()) {
            env.push_back(kv);
        }
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("LD_PRELOAD=" BENCH_FIRST_SWAP_LIBRARY);
    env.push_back("BENCH_FIRST_SWAP_FD=" + std::to_string(fds[1]));
    if (mode.audioDriver) {
        env.push_back(std::string("SDL_AUDIODRIVER=") + mode.audioDriver);
    }
    auto argv = pointers(args);
    auto envp = pointers(env);
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(out, 1);
        ::dup2(out, 2);
        char line[64];
        int n = std::snprintf(line, sizeof line, "exec %lld\n", monotonicNs());
        if (::write(fds[1], line, static_cast<size_t>(n)) == n) {
            ::execve(binary.c_str(), argv.data(), envp.data());
        }
        ::_exit(127);
    }
    ::close(fds[1]);
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    long long exec = 0, swap = 0;
    if (std::sscanf(text.c_str(), "exec %lld\nswap %lld", &exec, &swap) != 2 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return static_cast<double>(swap - exec) / 1e6;
}

std::string summary(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    char head[96];
    std::snprintf(head, sizeof head, "median %6.1f, %6.1f to %6.1f ms;", ms[ms.size() / 2],
                  ms.front(), ms.back());
    std::ostringstream all;
    all << head;
    for (double v : ms) {
        char one[16];
        std::snprintf(one, sizeof one, " %.0f", v);
        all << one;
    }
    return all.str();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::vector<std::string> binaries;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--runs N] [BINARY...]\n", argv[0]);
            return 2;
        } else {
            binaries.push_back(fs::absolute(argv[i]).string());
        }
    }
    if (binaries.empty()) {
        binaries.push_back(TAVENOR_BINARY);
    }
    XServer x;
    if (x.display().empty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    fs::path dir =
        fs::temp_directory_path() / ("tavenor-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof cpus, &cpus);
    std::printf(
        "first title frame after exec (to the return of its swap), 1280x720, %d cores, "
        "%d runs each\n",
        CPU_COUNT(&cpus), runs);
    const std::vector<Mode> modes = {
        {"as a player starts it", {}, nullptr},
        {"a sound device that opens at once", {}, "dummy"},
        {"--mute", {"--mute"}, nullptr},
    };
    // times[mode][binary]; each round runs every way and every binary once, so that load
    // from elsewhere falls on all of them alike.
    std::vector<std::vector<std::vector<double>>> times(
        modes.size(), std::vector<std::vector<double>>(binaries.size()));
    int status = 0;
    for (int r = -1; r < runs && status == 0; ++r) {
        for (size_t m = 0; m < modes.size() && status == 0; ++m) {
            for (size_t b = 0; b < binaries.size(); ++b) {
                fs::path store = dir / ("save-" + std::to_string(b) + ".db");
                fs::path log = dir / "run.log";
                double ms = runOnce(binaries[b], modes[m], store, x.display(), log);
                if (ms < 0) {
                    std::ifstream in(log);
                    std::fprintf(stderr, "bench: %s (%s) failed:\n%s\n", binaries[b].c_str(),
                                 modes[m].name,
                                 std::string(std::istreambuf_iterator<char>(in), {}).c_str());
                    status = 1;
                    break;
                }
                if (r >= 0) {  // the first round only warms the caches
                    times[m][b].push_back(ms);
                }
            }
        }
    }
    for (size_t m = 0; m < modes.size() && status == 0; ++m) {
        std::printf("%s:\n", modes[m].name);
        for (size_t b = 0; b < binaries.size(); ++b) {
            std::printf("  %s: %s\n", binaries[b].c_str(), summary(times[m][b]).c_str());
        }
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return status;
}
