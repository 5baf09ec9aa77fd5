// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/PendingFormat.h"

#include <algorithm>
#include <cstring>

#include "engine/store/StoreValues.h"
#include "engine/store/sqlite/Crc32c.h"

namespace engine::sqlite::pending {
namespace {

constexpr char kMagic[8] = {'T', 'V', 'R', 'P', 'E', 'N', 'D', '2'};
constexpr char kUngroupedMagic[8] = {'T', 'V', 'R', 'P', 'E', 'N', 'D', '1'};

static_assert(sizeof(Header) <= kHeaderSize);

const Header& headerOf(const unsigned char* image) {
    return *reinterpret_cast<const Header*>(image);
}

std::uint32_t groupCrc(const unsigned char* ring, std::uint64_t at, std::uint32_t length) {
    std::uint32_t crc = crc32c(0, &at, sizeof at);
    crc = crc32c(crc, &length, sizeof length);
    const std::size_t start = static_cast<std::size_t>((at + kGroupHead) % kCapacity);
    const std::size_t first = std::min<std::size_t>(length, kCapacity - start);
    crc = crc32c(crc, ring + start, first);
    return crc32c(crc, ring, length - first);
}

struct Record {
    StoreEntry entry;
    std::size_t size = 0;
};

// The record at `at` if it lies whole before `end`, whatever its contents.
bool readRecord(const unsigned char* ring, std::uint64_t at, std::uint64_t end, Record& out) {
    if (end - at < kRecordHead) {
        return false;
    }
    unsigned char head[kRecordHead];
    get(ring, at, head, sizeof head);
    const std::size_t keySize = head[2] | static_cast<std::size_t>(head[3]) << 8;
    if (end - at - kRecordHead < keySize || head[1] != 0) {
        return false;
    }
    out.entry.key.assign(keySize, '\0');
    get(ring, at + kRecordHead, out.entry.key.data(), keySize);
    out.entry.type = static_cast<StoreType>(head[0]);
    std::memcpy(&out.entry.value, head + 4, sizeof out.entry.value);
    out.size = kRecordHead + keySize;
    return true;
}

// A record the game could have written; anything else is refused, not replayed.
bool writable(const StoreEntry& e) {
    return static_cast<unsigned>(e.type) <= static_cast<unsigned>(StoreType::Float) &&
           storeValueFits(e.type, e.value) && storeKeyValid(e.key);
}

// Counts the writes left in [at, to) by their lengths alone, to say what is dropped.
void countDropped(const unsigned char* ring, std::uint64_t at, std::uint64_t to, Recovery& out) {
    while (at < to) {
        std::uint32_t length = 0;
        if (to - at < kGroupHead) {
            out.droppedExact = false;
            return;
        }
        get(ring, at, &length, sizeof length);
        const std::uint64_t end = at + kGroupHead + length;
        if (length == 0 || end > to) {
            out.droppedExact = false;
            return;
        }
        Record record;
        for (std::uint64_t r = at + kGroupHead; r < end; r += record.size) {
            if (!readRecord(ring, r, end, record)) {
                out.droppedExact = false;
                break;
            }
            ++out.dropped;
        }
        at = end;
    }
}

}  // namespace

Format formatOf(const unsigned char* image) {
    const Header& h = headerOf(image);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) == 0) {
        return Format::Grouped;
    }
    if (std::memcmp(h.magic, kUngroupedMagic, sizeof kUngroupedMagic) == 0) {
        return Format::Ungrouped;
    }
    return Format::Unknown;
}

void put(unsigned char* ring, std::uint64_t at, const void* bytes, std::size_t n) {
    const std::size_t start = static_cast<std::size_t>(at % kCapacity);
    const std::size_t first = std::min(n, kCapacity - start);
    std::memcpy(ring + start, bytes, first);
    std::memcpy(ring, static_cast<const unsigned char*>(bytes) + first, n - first);
}

void get(const unsigned char* ring, std::uint64_t at, void* bytes, std::size_t n) {
    const std::size_t start = static_cast<std::size_t>(at % kCapacity);
    const std::size_t first = std::min(n, kCapacity - start);
    std::memcpy(bytes, ring + start, first);
    std::memcpy(static_cast<unsigned char*>(bytes) + first, ring, n - first);
}

std::size_t recordSize(std::string_view key) {
    return kRecordHead + key.size();
}

void putRecord(unsigned char* ring, std::uint64_t at, std::string_view key, StoreType type,
               double value) {
    unsigned char head[kRecordHead] = {static_cast<unsigned char>(type), 0,
                                       static_cast<unsigned char>(key.size() & 0xff),
                                       static_cast<unsigned char>(key.size() >> 8)};
    std::memcpy(head + 4, &value, sizeof value);
    put(ring, at, head, sizeof head);
    put(ring, at + kRecordHead, key.data(), key.size());
}

void sealGroup(unsigned char* ring, std::uint64_t start, std::uint64_t end) {
    const auto length = static_cast<std::uint32_t>(end - start - kGroupHead);
    const std::uint32_t head[2] = {length, groupCrc(ring, start, length)};
    put(ring, start, head, sizeof head);
}

namespace {

// Takes the groups from `out.end` on, while they check and end by `to`. Why it stopped, or
// empty when it reached `to`.
std::string readChain(const unsigned char* ring, std::uint64_t to, Recovery& out) {
    for (std::uint64_t at = out.end; at < to;) {
        std::uint32_t head[2] = {0, 0};
        if (to - at < kGroupHead) {
            return "a group is cut short";
        }
        get(ring, at, head, sizeof head);
        const std::uint64_t end = at + kGroupHead + head[0];
        if (head[0] == 0 || end > to) {
            return "a group's length does not fit";
        }
        if (groupCrc(ring, at, head[0]) != head[1]) {
            return "a group fails its checksum";
        }
        std::vector<StoreEntry> group;
        Record record;
        std::uint64_t r = at + kGroupHead;
        while (r < end && readRecord(ring, r, end, record)) {
            group.push_back(std::move(record.entry));
            r += record.size;
        }
        if (r != end) {
            // It checks, so it is what was written: a writer of another build, not damage.
            return "a group is not made of whole records";
        }
        for (auto& entry : group) {
            if (writable(entry)) {
                out.entries.push_back(std::move(entry));
            } else {
                out.refusedKeys.push_back(std::move(entry.key));
            }
        }
        at = end;
        out.end = end;
    }
    return {};
}

}  // namespace

Recovery readGroups(const unsigned char* ring, std::uint64_t from, std::uint64_t to) {
    Recovery out;
    out.end = from;
    out.damage = readChain(ring, to, out);
    if (!out.damage.empty()) {
        countDropped(ring, out.end, to, out);
    }
    return out;
}

Recovery readLog(const unsigned char* ring, std::uint64_t applied, std::uint64_t published) {
    Recovery out = readGroups(ring, applied, published);
    if (out.damage.empty()) {
        // The mark can be older than groups whose pages reached the disk before a power cut:
        // those that follow on and check were sealed at their place on this lap, so they are
        // newer writes. The first that does not check is where the log ends, not damage.
        const std::size_t marked = out.entries.size() + out.refusedKeys.size();
        readChain(ring, applied + kCapacity, out);
        out.pastMark = out.entries.size() + out.refusedKeys.size() - marked;
    }
    return out;
}

void clearOutside(unsigned char* ring, std::uint64_t from, std::uint64_t to) {
    constexpr std::size_t kPage = 4096;
    static_assert(kCapacity % kPage == 0);
    std::size_t left = kCapacity - static_cast<std::size_t>(to - from);
    std::size_t at = static_cast<std::size_t>(to % kCapacity);
    // Compared whole, not byte by byte: every start reads the entire ring.
    static constexpr unsigned char kZeroPage[kPage] = {};
    while (left > 0) {
        const std::size_t n = std::min(left, kPage - at % kPage);
        unsigned char* bytes = ring + at;
        if (std::memcmp(bytes, kZeroPage, n) != 0) {
            std::memset(bytes, 0, n);
        }
        left -= n;
        at = (at + n) % kCapacity;
    }
}

std::string checkHeader(const Header& h, Format format) {
    const char* magic = format == Format::Grouped ? kMagic : kUngroupedMagic;
    if (format == Format::Unknown || std::memcmp(h.magic, magic, sizeof kMagic) != 0 ||
        h.capacity != kCapacity || h.zero != 0) {
        return "not a log of pending writes";
    }
    // Positions grow by a record's size, so no real log comes near the bound.
    if (h.applied > h.published || h.published - h.applied > kCapacity ||
        h.published > kMaxPosition) {
        return "its positions do not fit together";
    }
    return {};
}

Recovery recover(const unsigned char* image) {
    switch (formatOf(image)) {
        case Format::Grouped:
            break;
        case Format::Ungrouped:
            return recoverUngrouped(image);
        case Format::Unknown:
            return {{}, 0, "not a log of pending writes", 0, false, {}, 0};
    }
    const Header& h = headerOf(image);
    if (std::string why = checkHeader(h, Format::Grouped); !why.empty()) {
        return {{}, 0, why, 0, false, {}, 0};
    }
    return readLog(image + kHeaderSize, h.applied, h.published);
}

Recovery recoverUngrouped(const unsigned char* image) {
    const Header& h = headerOf(image);
    const unsigned char* ring = image + kHeaderSize;
    Recovery out;
    if (std::string why = checkHeader(h, Format::Ungrouped); !why.empty()) {
        out.damage = why;
        out.droppedExact = false;
        return out;
    }
    // All or nothing, as that version read it: its records carry no checksum.
    Record record;
    std::vector<StoreEntry> entries;
    for (std::uint64_t at = h.applied; at < h.published; at += record.size) {
        if (!readRecord(ring, at, h.published, record)) {
            out.damage = "a record is cut short";
            out.droppedExact = false;
            return out;
        }
        if (static_cast<unsigned>(record.entry.type) > static_cast<unsigned>(StoreType::Float) ||
            !storeValueFits(record.entry.type, record.entry.value)) {
            out.damage = "a record is not one the game writes";
            out.droppedExact = false;
            return out;
        }
        entries.push_back(std::move(record.entry));
    }
    for (auto& entry : entries) {
        if (storeKeyValid(entry.key)) {
            out.entries.push_back(std::move(entry));
        } else {
            out.refusedKeys.push_back(std::move(entry.key));
        }
    }
    out.end = h.published;
    return out;
}

std::vector<unsigned char> freshImage(const std::vector<StoreEntry>& entries,
                                      std::string_view boot) {
    std::vector<unsigned char> image(kFileSize, 0);
    Header& h = *reinterpret_cast<Header*>(image.data());
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.capacity = kCapacity;
    setBoot(h, boot);
    unsigned char* ring = image.data() + kHeaderSize;
    std::uint64_t end = kGroupHead;
    for (const auto& e : entries) {
        if (end + recordSize(e.key) > kCapacity) {
            break;  // cannot happen: they came from a ring of the same size
        }
        putRecord(ring, end, e.key, e.type, e.value);
        end += recordSize(e.key);
    }
    if (end > kGroupHead) {
        sealGroup(ring, 0, end);
        h.published = end;
    }
    return image;
}

std::string bootOf(const Header& h) {
    return std::string(h.boot, strnlen(h.boot, sizeof h.boot));
}

void setBoot(Header& h, std::string_view boot) {
    std::memset(h.boot, 0, sizeof h.boot);
    std::memcpy(h.boot, boot.data(), std::min(boot.size(), kBootSize - 1));
}

}  // namespace engine::sqlite::pending
