// SPDX-License-Identifier: MIT
#include "StoreTestSupport.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/store/sqlite/SqliteStore.h"

namespace storetest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("store-") + (test ? test->name() : "x") + "-" +
                       std::to_string(getpid()) + "-" + std::to_string(counter++);
    std::replace(name.begin(), name.end(), '/', '_');
    mPath = fs::path(testing::TempDir()) / name;
    fs::remove_all(mPath);
    fs::create_directories(mPath);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(mPath, ec);
}

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
        mLines.push_back({level, std::string(tag), std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink({});
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

void runSql(const std::string& path, const std::string& sql) {
    const std::string script = path + ".sql";
    writeBytes(script, sql);
    const std::string command = "sqlite3 -bail '" + path + "' < '" + script + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    fs::remove(script);
}

void writeThenDie(const std::string& path,
                  const std::function<void(engine::SettingsStore&)>& work) {
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No test machinery in the child: it writes and dies at once.
        auto store = engine::openSqliteStore(path);
        if (!engine::flushForTest(*store)) {
            _exit(3);  // not a file store
        }
        work(*store);
        // Into the file's log, where a killed game leaves its last writes unless its
        // writer had no time to copy them (the pending-writes tests kill it before that).
        engine::flushForTest(*store, engine::FlushTo::Log);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string runUnprivileged(const fs::path& dir, const std::function<std::string()>& work) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) {
                return "cannot hand " + entry.path().string() + " over";
            }
        }
        if (chown(dir.c_str(), kNobody, kNobody) != 0) {
            return "cannot hand " + dir.string() + " over";
        }
    }
    int out[2];
    if (pipe(out) != 0) {
        return "no pipe";
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == -1) {
        return "no fork";
    }
    if (child == 0) {
        close(out[0]);
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(5);
        }
        std::string result = work();
        const char* p = result.data();
        size_t left = result.size();
        while (left > 0) {
            ssize_t n = write(out[1], p, left);
            if (n <= 0) {
                _exit(6);
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child failed (status " + std::to_string(status) + "): " + result;
    }
    return result;
}

bool logged(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.lines()) {
        if (line.tag == "store" && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace storetest
