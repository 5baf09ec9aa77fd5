// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The game as a separate process, with a display of its own or none: for the tests of the
// `tavenor` command in a window.
namespace test_support {

// Reads one line from a pipe, a byte at a time so nothing past the line is taken.
bool readLine(int fd, std::string& line);

// A private X server; it tells its display number through a pipe once it is ready. The
// display is empty when it did not start.
class Xvfb {
  public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return mDisplay; }

  private:
    pid_t mPid = 0;
    std::string mDisplay;
};

struct Child {
    pid_t pid = 0;
    int err = -1;  // read end of its stderr
};

// Starts the game with `args` under `display` (none when empty), with quiet audio and the
// leak list for the system libraries.
Child spawn(std::vector<std::string> args, const std::string& display);

struct Finished {
    int status = -1;  // the exit status, or -1 when a signal ended it
    std::string err;
};

// Reads the child's stderr to its end after what the caller has `seen` of it, and reaps it.
Finished wait(Child c, std::string seen = "");

Finished run(const std::vector<std::string>& args, const std::string& display);

}  // namespace test_support
