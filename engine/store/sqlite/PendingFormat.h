// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

// The bytes of a log of pending writes: a page of header, then a ring of records. Records
// are published in groups (one write, or one batch); each group starts with its length and
// a CRC-32C over its position, its length and its records, so that a group is trusted only
// when every byte of it is the one written there on this lap of the ring.
namespace engine::sqlite::pending {

constexpr std::size_t kCapacity = 256 * 1024;
constexpr std::size_t kHeaderSize = 4096;  // the ring starts on a page of its own
constexpr std::size_t kFileSize = kHeaderSize + kCapacity;
constexpr std::size_t kBootSize = 48;  // a boot id and its ending zero
// A record: type, a zero byte, the key's length (2 bytes), the value (8 bytes), the key.
constexpr std::size_t kRecordHead = 12;
// A group: the length of its records (4 bytes), then its CRC (4 bytes).
constexpr std::size_t kGroupHead = 8;
constexpr std::uint64_t kMaxPosition = std::uint64_t{1} << 62;

struct Header {
    char magic[8];
    std::uint32_t capacity;
    std::uint32_t zero;
    char boot[kBootSize];     // the system boot the log was last opened under: a hint only
    std::uint64_t published;  // end of the last whole group
    std::uint64_t applied;    // end of what the save's file holds
};

enum class Format {
    Grouped,    // this version's
    Ungrouped,  // before groups had checksums: records alone, trusted within one boot
    Unknown,
};
Format formatOf(const unsigned char* image);

// Copies in and out of the ring, wrapping at its end.
void put(unsigned char* ring, std::uint64_t at, const void* bytes, std::size_t n);
void get(const unsigned char* ring, std::uint64_t at, void* bytes, std::size_t n);

std::size_t recordSize(std::string_view key);
void putRecord(unsigned char* ring, std::uint64_t at, std::string_view key, StoreType type,
               double value);
// Writes the head of the group whose records lie in [start + kGroupHead, end).
void sealGroup(unsigned char* ring, std::uint64_t start, std::uint64_t end);

// What a log holds to replay.
struct Recovery {
    std::vector<StoreEntry> entries;  // oldest first
    std::uint64_t end = 0;            // where the whole groups end
    std::string damage;               // why reading stopped early; empty when it did not
    std::size_t dropped = 0;          // writes after the damage, as far as they can be told
    bool droppedExact = true;
    std::vector<std::string> refusedKeys;  // records whose key or value the game never writes
    std::size_t pastMark = 0;              // writes found after the header's `published`
};

// The groups in [from, to), up to the first that does not check.
Recovery readGroups(const unsigned char* ring, std::uint64_t from, std::uint64_t to);
// What a start replays: the groups from `applied` to `published`, then on past `published`
// for as long as they check, up to a whole ring.
Recovery readLog(const unsigned char* ring, std::uint64_t applied, std::uint64_t published);
// Zeroes the ring outside [from, to), so that no group left from earlier can check at a
// position the log will reach again. Leaves pages that are zero already untouched.
void clearOutside(unsigned char* ring, std::uint64_t from, std::uint64_t to);
// Why a header of `format` cannot be used, or empty when it can.
std::string checkHeader(const Header& header, Format format);
// A whole image (header and ring) as `formatOf` names it.
Recovery recover(const unsigned char* image);
// The old format: every record or none.
Recovery recoverUngrouped(const unsigned char* image);

// A new log holding `entries` as one published group.
std::vector<unsigned char> freshImage(const std::vector<StoreEntry>& entries,
                                      std::string_view boot);
std::string bootOf(const Header& header);
void setBoot(Header& header, std::string_view boot);

}  // namespace engine::sqlite::pending
