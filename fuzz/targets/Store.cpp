#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

// A folder of this process's own, in memory when the system has one.
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = (base / "tavenor-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

// A save made of arbitrary bytes, opened as the game opens it, read and written once.
int store(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    const std::filesystem::path save = folder() / "save.db";
    {
        std::ofstream out(save, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        auto s = engine::openSqliteStore(save.string());
        if (!s) {
            __builtin_trap();  // the game always gets a working store
        }
        for (const auto& e : s->entries()) {
            (void)s->getInt(e.key, 0);
        }
        (void)s->getFloat("durability", 0);
        s->setInt("gold", 1234);
        if (s->getInt("gold", 0) != 1234) {
            __builtin_trap();  // the write just made must read back
        }
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) {
        std::filesystem::remove(entry.path(), ec);
    }
    return 0;
}

}  // namespace fuzz
