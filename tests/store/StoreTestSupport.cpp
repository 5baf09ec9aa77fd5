#include "StoreTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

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

}  // namespace storetest
