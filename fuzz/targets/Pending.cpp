// SPDX-License-Identifier: MIT
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/PendingFormat.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "fuzz/Targets.h"
#include "hosts/headless/Dump.h"

namespace fuzz {
namespace {

namespace pending = engine::sqlite::pending;

constexpr char kBoot[] = "fuzz";

// What the first byte of an input asks for, so that the fuzzer reaches past each check.
enum Mode : std::uint8_t {
    kOldFormat = 1,    // the earlier format's name, or this one's
    kSealed = 2,       // every group between the positions gets its right checksum
    kOtherBoot = 4,    // made under another boot than this run's
    kOwnHeader = 8,    // the capacity and zero word as the input has them
    kSealedPast = 16,  // and the groups after `published`, as a header a power cut left behind
};

// Gives each group in [from, to), as far as their lengths lead, the checksum it should have.
void sealGroups(unsigned char* ring, std::uint64_t from, std::uint64_t to) {
    for (std::uint64_t at = from; to - at >= pending::kGroupHead && at < to;) {
        std::uint32_t length = 0;
        pending::get(ring, at, &length, sizeof length);
        const std::uint64_t end = at + pending::kGroupHead + length;
        if (length == 0 || end > to || length > pending::kCapacity) {
            return;
        }
        pending::sealGroup(ring, at, end);
        at = end;
    }
}

}  // namespace

// The pending writes a killed game left beside a good save, made of arbitrary bytes, opened
// as the game opens them and dumped as a dump line shows them: no key or value that replays
// may break the dump.
int pending(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    engine::sqlite::setBootIdSource([] { return std::string(kBoot); });
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    data += size > 0 ? 1 : 0;
    size -= size > 0 ? 1 : 0;
    const std::filesystem::path save = saveFolder() / "save.db";
    {
        // The empty log the input is laid over does not depend on the input: it is made once,
        // and the buffer kept, as a new 260 KiB one is mapped, zeroed and unmapped each run.
        static const std::vector<unsigned char> empty = pending::freshImage({}, kBoot);
        static std::vector<unsigned char> bytes;
        bytes = empty;
        auto& header = *reinterpret_cast<pending::Header*>(bytes.data());
        const pending::Header made = header;
        if (size > 0) {
            std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
        }
        std::memcpy(header.magic, (mode & kOldFormat) ? "TVRPEND1" : made.magic,
                    sizeof header.magic);
        if (!(mode & kOwnHeader)) {
            header.capacity = made.capacity;
            header.zero = 0;
        }
        pending::setBoot(header, (mode & kOtherBoot) ? "another boot" : kBoot);
        if (mode & (kSealed | kSealedPast)) {
            const std::uint64_t to =
                (mode & kSealedPast) ? header.applied + pending::kCapacity : header.published;
            sealGroups(bytes.data() + pending::kHeaderSize, header.applied, to);
        }
        std::ofstream out(save.string() + ".pending", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    {
        auto s = engine::openSqliteStore(save.string());
        if (!s) {
            __builtin_trap();  // the game always gets a working store
        }
        s->setInt("gold", 1234);
        if (s->getInt("gold", 0) != 1234) {
            __builtin_trap();  // the write just made must read back
        }
        engine::installSettings(std::move(s));
        (void)host::dumpStore().dump();  // throws on what a dump cannot show
        engine::installSettings(nullptr);
    }
    auto again = engine::openSqliteStore(save.string());
    if (again->getInt("gold", 0) != 1234) {
        __builtin_trap();  // and be there at the next start
    }
    engine::installSettings(std::move(again));
    (void)host::dumpStore().dump();
    engine::installSettings(nullptr);
    emptySaveFolder();
    return 0;
}

}  // namespace fuzz
