// SPDX-License-Identifier: MIT
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "fuzz/Targets.h"
#include "hosts/headless/Dump.h"

namespace fuzz {

// A save made of arbitrary bytes, opened as the game opens it, read, written once and dumped.
int store(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    const std::filesystem::path save = saveFolder() / "save.db";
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
        engine::installSettings(std::move(s));
        (void)host::dumpStore().dump();  // throws on what a dump cannot show
        engine::installSettings(nullptr);
    }
    emptySaveFolder();
    return 0;
}

}  // namespace fuzz
