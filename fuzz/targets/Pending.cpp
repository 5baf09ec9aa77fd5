#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

constexpr std::size_t kBootAt = 16;  // the boot id's place in the header
constexpr char kBoot[] = "fuzz";
constexpr std::size_t kFileSize = 4096 + engine::sqlite::PendingLog::kCapacity;

}  // namespace

// The pending writes a killed game left beside a good save, made of arbitrary bytes (the
// boot id set to this run's, so that the rest is read), opened as the game opens them.
int pending(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    engine::sqlite::setBootIdSource([] { return std::string(kBoot); });
    const std::filesystem::path save = saveFolder() / "save.db";
    {
        std::vector<char> bytes(kFileSize, 0);
        if (size > 0) {
            std::memcpy(bytes.data(), data, std::min(size, kFileSize));
        }
        std::memset(bytes.data() + kBootAt, 0, 48);
        std::memcpy(bytes.data() + kBootAt, kBoot, sizeof kBoot - 1);
        std::ofstream out(save.string() + ".pending", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    {
        auto s = engine::openSqliteStore(save.string());
        if (!s) {
            __builtin_trap();  // the game always gets a working store
        }
        for (const auto& e : s->entries()) {
            (void)s->getFloat(e.key, 0);
        }
        s->setInt("gold", 1234);
        if (s->getInt("gold", 0) != 1234) {
            __builtin_trap();  // the write just made must read back
        }
    }
    if (engine::openSqliteStore(save.string())->getInt("gold", 0) != 1234) {
        __builtin_trap();  // and be there at the next start
    }
    emptySaveFolder();
    return 0;
}

}  // namespace fuzz
