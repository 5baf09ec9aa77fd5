// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/PendingLog.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/store/StoreValues.h"

namespace engine::sqlite {

static_assert(__atomic_always_lock_free(sizeof(std::uint64_t), nullptr),
              "the positions are read and written by two threads without a lock");

namespace {

using namespace pending;

std::uint64_t loadAcquire(const std::uint64_t& at) {
    return __atomic_load_n(&at, __ATOMIC_ACQUIRE);
}

void storeRelease(std::uint64_t& at, std::uint64_t value) {
    __atomic_store_n(&at, value, __ATOMIC_RELEASE);
}

std::mutex gBootMutex;

std::string systemBootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

std::function<std::string()>& bootSource() {
    static std::function<std::string()> source = systemBootId;
    return source;
}

std::string bootId() {
    std::lock_guard lock(gBootMutex);
    std::string id = bootSource()();
    id.resize(std::min(id.size(), kBootSize - 1));
    return id;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::vector<unsigned char>& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// Writes the whole file under `temp`, in written blocks so that a write through the mapping
// never has to find space on the disk (on a full disk that would kill the process), syncs
// it and renames it into place: `path` is never seen part-made. The descriptor, or -1 with
// errno set and nothing left behind.
int createLog(const std::string& path, const std::string& temp,
              const std::vector<unsigned char>& image) {
    int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return -1;
    }
    if (!writeAll(fd, image) || fdatasync(fd) != 0 ||
        std::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = err;
        return -1;
    }
    syncFolderOf(path);
    return fd;
}

void* mapFile(int fd) {
    void* map = mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return map == MAP_FAILED ? nullptr : map;
}

// The line for what a start cannot replay, if anything.
void logRecovery(const std::string& path, const Recovery& r) {
    if (!r.damage.empty()) {
        logTagged(LogLevel::Error, "store",
                  "pending writes in %s are damaged (%s): %zu writes replayed, %zu%s dropped",
                  path.c_str(), r.damage.c_str(), r.entries.size(), r.dropped,
                  r.droppedExact ? "" : " or more");
    }
    if (!r.refusedKeys.empty()) {
        logTagged(LogLevel::Error, "store",
                  "pending writes in %s: %zu refused, not a key or value the game writes "
                  "(first key \"%s\")",
                  path.c_str(), r.refusedKeys.size(), printableKey(r.refusedKeys[0]).c_str());
    }
}

// The old format's rule: its records carry no checksum, so they are trusted only within the
// boot that wrote them (pages never synced may come back in any state after a restart).
Recovery recoverOldFormat(const unsigned char* image, const std::string& boot) {
    const Header& h = *reinterpret_cast<const Header*>(image);
    Recovery r = recoverUngrouped(image);
    if (r.damage.empty() && !r.entries.empty() && (boot.empty() || bootOf(h) != boot)) {
        r.damage = boot.empty() ? "of an earlier version, and the system's boot cannot be told"
                                : "of an earlier version, from before the system restarted";
        r.dropped = r.entries.size();
        r.entries.clear();
    }
    return r;
}

}  // namespace

void setBootIdSource(std::function<std::string()> source) {
    std::lock_guard lock(gBootMutex);
    bootSource() = source ? std::move(source) : systemBootId;
}

std::unique_ptr<PendingLog> PendingLog::open(const std::string& savePath,
                                             std::string* whyInMemory) {
    const std::string path = savePath + ".pending";
    const std::string temp = path + ".new";
    // A partial one from a start that was killed or ran out of room holds nothing.
    ::unlink(temp.c_str());
    const std::string boot = bootId();
    std::vector<StoreEntry> carried;  // what an old or unwritable file holds, for the new ring

    auto inMemory = [&](const char* why, int err) {
        std::string reason = std::string(why) + ": " + std::strerror(err);
        if (whyInMemory) {
            *whyInMemory = reason;
        } else {
            logTagged(LogLevel::Error, "store",
                      "cannot map %s (%s): the writes not yet in the save live in memory only",
                      path.c_str(), reason.c_str());
        }
        void* map =
            mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) {
            return std::unique_ptr<PendingLog>();
        }
        const auto image = freshImage(carried, boot);
        std::memcpy(map, image.data(), image.size());
        return std::unique_ptr<PendingLog>(new PendingLog({}, map));
    };

    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno != ENOENT) {
        int err = errno;
        carried = read(savePath);  // what it holds is still played
        return inMemory("open", err);
    }
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            int err = errno;
            ::close(fd);
            return inMemory("not a file", err ? err : EINVAL);
        }
        if (static_cast<std::size_t>(st.st_size) != kFileSize) {
            ::close(fd);
            logTagged(LogLevel::Error, "store",
                      "pending writes in %s are damaged (%lld bytes): dropped", path.c_str(),
                      static_cast<long long>(st.st_size));
        } else {
            void* map = mapFile(fd);
            int err = errno;
            ::close(fd);
            if (!map) {
                return inMemory("map", err);
            }
            std::unique_ptr<PendingLog> log(new PendingLog(path, map));
            const auto* image = static_cast<const unsigned char*>(map);
            const Format format = formatOf(image);
            if (format == Format::Grouped && checkHeader(log->header(), format).empty()) {
                log->recoverMapped();
                return log;
            }
            Recovery r =
                format == Format::Ungrouped ? recoverOldFormat(image, boot) : recover(image);
            if (r.damage.empty() && r.refusedKeys.empty()) {
                if (!r.entries.empty()) {
                    logTagged(LogLevel::Info, "store",
                              "pending writes in %s are of an earlier version: %zu carried over",
                              path.c_str(), r.entries.size());
                }
            } else if (r.entries.empty() && format != Format::Ungrouped) {
                logTagged(LogLevel::Error, "store",
                          "pending writes in %s are damaged (%s): dropped", path.c_str(),
                          r.damage.c_str());
            } else {
                logRecovery(path, r);
            }
            carried = std::move(r.entries);
            // Made anew with what it held: until the rename the old file stays as it was.
        }
    }
    fd = createLog(path, temp, freshImage(carried, boot));
    if (fd < 0) {
        return inMemory("make room", errno);
    }
    void* map = mapFile(fd);
    int err = errno;
    ::close(fd);
    if (!map) {
        return inMemory("map", err);
    }
    std::unique_ptr<PendingLog> log(new PendingLog(path, map));
    log->mGroupStart = log->mTail = log->header().published;
    return log;
}

std::vector<StoreEntry> PendingLog::read(const std::string& savePath) {
    const std::string path = savePath + ".pending";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return {};
    }
    struct stat st {};
    std::vector<unsigned char> image(kFileSize);
    const bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       static_cast<std::size_t>(st.st_size) == kFileSize && readAll(fd, image);
    ::close(fd);
    if (!whole) {
        return {};
    }
    Recovery r = formatOf(image.data()) == Format::Ungrouped
                     ? recoverOldFormat(image.data(), bootId())
                     : recover(image.data());
    if (!r.refusedKeys.empty()) {
        logRecovery(path, {{}, 0, {}, 0, true, r.refusedKeys, 0});
    }
    return std::move(r.entries);
}

void PendingLog::recoverMapped() {
    Header& h = header();
    Recovery r = readLog(ring(), h.applied, h.published);
    logRecovery(mPath, r);
    // Groups past the mark were sealed but not yet marked: the run ended between the two (a
    // kill in the middle of a write), or a power cut kept pages that the mark's page lost.
    if (r.pastMark > 0) {
        logTagged(LogLevel::Info, "store",
                  "pending writes in %s: %zu sealed past the last mark, replayed", mPath.c_str(),
                  r.pastMark);
    }
    // The log goes on from its last whole group, and what lies outside the live groups is
    // cleared: the positions after a cut are reached again, where a group left from before
    // would check.
    storeRelease(h.published, r.end);
    clearOutside(ring(), h.applied, r.end);
    const std::string boot = bootId();
    const std::string before = bootOf(h);
    if (!r.entries.empty() && !boot.empty() && !before.empty() && before != boot) {
        logTagged(LogLevel::Info, "store",
                  "pending writes in %s were made before the system restarted: the %zu that "
                  "check are replayed",
                  mPath.c_str(), r.entries.size());
    }
    setBoot(h, boot);
    mGroupStart = mTail = h.published;
}

PendingLog::PendingLog(std::string path, void* map)
    : mPath(std::move(path)), mMap(map), mGroupStart(0), mTail(0) {}

PendingLog::~PendingLog() {
    munmap(mMap, kFileSize);
}

Header& PendingLog::header() const {
    return *static_cast<Header*>(mMap);
}

unsigned char* PendingLog::ring() const {
    return static_cast<unsigned char*>(mMap) + kHeaderSize;
}

bool PendingLog::append(std::string_view key, StoreType type, double value) {
    const bool opening = mTail == mGroupStart;
    const std::size_t need = recordSize(key) + (opening ? kGroupHead : 0);
    if (key.size() > 0xffff || mTail + need - loadAcquire(header().applied) > kCapacity) {
        return false;
    }
    if (opening) {
        mTail += kGroupHead;  // the group's head, written when it is published
    }
    putRecord(ring(), mTail, key, type, value);
    mTail += recordSize(key);
    return true;
}

void PendingLog::publish() {
    if (mTail == mGroupStart) {
        return;
    }
    sealGroup(ring(), mGroupStart, mTail);
    storeRelease(header().published, mTail);
    mGroupStart = mTail;
}

void PendingLog::dropUnpublished() {
    mGroupStart = mTail = loadAcquire(header().published);
}

std::vector<StoreEntry> PendingLog::unapplied(std::uint64_t* end) const {
    const std::uint64_t to = loadAcquire(header().published);
    *end = to;
    // A start has cut the log back to its last whole group, so from here on only groups
    // this process sealed lie between the two positions.
    return readGroups(ring(), loadAcquire(header().applied), to).entries;
}

void PendingLog::markApplied(std::uint64_t end) {
    // The rule that makes replay safe after a kill, a restart or a power cut:
    // - `applied` is marked only once the save's file holds the groups, so it may lag behind
    //   the file but never runs ahead of it; every value is absolute, so a group the file
    //   already holds is written again to no effect;
    // - the header's `published` may lag behind groups whose pages reached the disk, so a
    //   start reads on past it while groups check;
    // - a group checks only at the position it was sealed at (its CRC covers the position),
    //   so one from an earlier lap never does, and a start clears the ring outside the live
    //   groups before positions after a cut are used again.
    // So a start replays, in order, exactly the groups sealed after `applied`, up to the
    // first that does not check: one whose pages never reached the disk, or damage.
    storeRelease(header().applied, end);
}

bool PendingLog::allApplied() const {
    return loadAcquire(header().applied) == loadAcquire(header().published);
}

}  // namespace engine::sqlite
