#include "engine/store/sqlite/PendingLog.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/store/StoreValues.h"

namespace engine::sqlite {

static_assert(__atomic_always_lock_free(sizeof(std::uint64_t), nullptr),
              "the positions are read and written by two threads without a lock");

namespace {
constexpr std::size_t kBootSize = 48;  // a boot id and its ending zero
}  // namespace

struct PendingLog::Header {
    char magic[8];
    std::uint32_t capacity;
    std::uint32_t zero;
    char boot[kBootSize];
    std::uint64_t published;  // end of the last whole group
    std::uint64_t applied;    // end of what the save's file holds
};

namespace {

constexpr char kMagic[8] = {'T', 'V', 'R', 'P', 'E', 'N', 'D', '1'};
constexpr std::size_t kHeaderSize = 4096;  // the ring starts on a page of its own
constexpr std::size_t kFileSize = kHeaderSize + PendingLog::kCapacity;
// A record: type, a zero byte, the key's length (2 bytes), the value (8 bytes), the key.
constexpr std::size_t kRecordHead = 12;
constexpr std::uint64_t kMaxPosition = std::uint64_t{1} << 62;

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

// Gives the file its full size in written blocks, so that a write through the mapping never
// has to find space on the disk (on a full disk that would kill the process).
bool fill(int fd) {
    static const std::vector<char> zeros(64 * 1024, 0);
    if (ftruncate(fd, 0) != 0) {
        return false;
    }
    for (std::size_t done = 0; done < kFileSize;) {
        ssize_t n = pwrite(fd, zeros.data(), std::min(zeros.size(), kFileSize - done),
                           static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return fdatasync(fd) == 0;
}

}  // namespace

void setBootIdSource(std::function<std::string()> source) {
    std::lock_guard lock(gBootMutex);
    bootSource() = source ? std::move(source) : systemBootId;
}

std::unique_ptr<PendingLog> PendingLog::open(const std::string& savePath) {
    const std::string path = savePath + ".pending";
    auto inMemory = [&](const char* why, int err) {
        logTagged(LogLevel::Error, "store",
                  "cannot map %s (%s: %s): the writes not yet in the save live in memory only",
                  path.c_str(), why, std::strerror(err));
        void* map =
            mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) {
            return std::unique_ptr<PendingLog>();
        }
        std::unique_ptr<PendingLog> log(new PendingLog({}, map, kFileSize));
        log->reset();
        return log;
    };

    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return inMemory("open", errno);
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = errno;
        ::close(fd);
        return inMemory("not a file", err ? err : EINVAL);
    }
    const bool fresh = static_cast<std::size_t>(st.st_size) != kFileSize;
    if (fresh && st.st_size != 0) {
        logTagged(LogLevel::Error, "store",
                  "pending writes in %s are damaged (%lld bytes): dropped", path.c_str(),
                  static_cast<long long>(st.st_size));
    }
    if (fresh && !fill(fd)) {
        int err = errno;
        ::close(fd);
        return inMemory("make room", err);
    }
    void* map = mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    int err = errno;
    ::close(fd);
    if (map == MAP_FAILED) {
        return inMemory("map", err);
    }
    std::unique_ptr<PendingLog> log(new PendingLog(path, map, kFileSize));
    if (fresh) {
        log->reset();
        return log;
    }
    const Header& h = log->header();
    const std::string boot = bootId();
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
        (boot.empty() || std::string(h.boot, strnlen(h.boot, sizeof h.boot)) != boot)) {
        // Pages never synced may come back from the disk in any state after a restart.
        if (!log->allApplied()) {
            logTagged(LogLevel::Warn, "store",
                      "pending writes in %s may be from before the system restarted: dropped",
                      path.c_str());
        }
        log->reset();
    } else if (std::string why = log->check(); !why.empty()) {
        logTagged(LogLevel::Error, "store", "pending writes in %s are damaged (%s): dropped",
                  path.c_str(), why.c_str());
        log->reset();
    }
    if (log->allApplied()) {
        log->reset();  // nothing to keep: start from the ring's start
    }
    log->mTail = loadAcquire(log->header().published);
    return log;
}

PendingLog::PendingLog(std::string path, void* map, std::size_t size)
    : mPath(std::move(path)), mMap(map), mSize(size), mTail(0) {}

PendingLog::~PendingLog() {
    munmap(mMap, mSize);
}

PendingLog::Header& PendingLog::header() const {
    return *static_cast<Header*>(mMap);
}

unsigned char* PendingLog::ring() const {
    return static_cast<unsigned char*>(mMap) + kHeaderSize;
}

void PendingLog::put(std::uint64_t at, const void* bytes, std::size_t n) {
    const std::size_t start = static_cast<std::size_t>(at % kCapacity);
    const std::size_t first = std::min(n, kCapacity - start);
    std::memcpy(ring() + start, bytes, first);
    std::memcpy(ring(), static_cast<const unsigned char*>(bytes) + first, n - first);
}

void PendingLog::get(std::uint64_t at, void* bytes, std::size_t n) const {
    const std::size_t start = static_cast<std::size_t>(at % kCapacity);
    const std::size_t first = std::min(n, kCapacity - start);
    std::memcpy(bytes, ring() + start, first);
    std::memcpy(static_cast<unsigned char*>(bytes) + first, ring(), n - first);
}

bool PendingLog::append(std::string_view key, StoreType type, double value) {
    const std::size_t need = kRecordHead + key.size();
    if (key.size() > 0xffff || mTail + need - loadAcquire(header().applied) > kCapacity) {
        return false;
    }
    unsigned char head[kRecordHead] = {static_cast<unsigned char>(type), 0,
                                       static_cast<unsigned char>(key.size() & 0xff),
                                       static_cast<unsigned char>(key.size() >> 8)};
    std::memcpy(head + 4, &value, sizeof value);
    put(mTail, head, sizeof head);
    put(mTail + kRecordHead, key.data(), key.size());
    mTail += need;
    return true;
}

void PendingLog::publish() {
    storeRelease(header().published, mTail);
}

void PendingLog::dropUnpublished() {
    mTail = loadAcquire(header().published);
}

std::vector<StoreEntry> PendingLog::unapplied(std::uint64_t* end) const {
    std::vector<StoreEntry> out;
    const std::uint64_t to = loadAcquire(header().published);
    *end = to;
    for (std::uint64_t at = loadAcquire(header().applied); at < to;) {
        unsigned char head[kRecordHead];
        get(at, head, sizeof head);
        const std::size_t keySize = head[2] | static_cast<std::size_t>(head[3]) << 8;
        StoreEntry entry{std::string(keySize, '\0'), static_cast<StoreType>(head[0]), 0.0};
        std::memcpy(&entry.value, head + 4, sizeof entry.value);
        get(at + kRecordHead, entry.key.data(), keySize);
        out.push_back(std::move(entry));
        at += kRecordHead + keySize;
    }
    return out;
}

void PendingLog::markApplied(std::uint64_t end) {
    storeRelease(header().applied, end);
}

bool PendingLog::allApplied() const {
    return loadAcquire(header().applied) == loadAcquire(header().published);
}

std::string PendingLog::check() const {
    const Header& h = header();
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.capacity != kCapacity ||
        h.zero != 0) {
        return "not a log of pending writes";
    }
    // Positions grow by a record's size, so no real log comes near the bound.
    if (h.applied > h.published || h.published - h.applied > kCapacity ||
        h.published > kMaxPosition) {
        return "its positions do not fit together";
    }
    for (std::uint64_t at = h.applied; at < h.published;) {
        if (h.published - at < kRecordHead) {
            return "a record is cut short";
        }
        unsigned char head[kRecordHead];
        get(at, head, sizeof head);
        const std::size_t keySize = head[2] | static_cast<std::size_t>(head[3]) << 8;
        double value;
        std::memcpy(&value, head + 4, sizeof value);
        if (head[0] > static_cast<unsigned char>(StoreType::Float) || head[1] != 0 ||
            !storeValueFits(static_cast<StoreType>(head[0]), value)) {
            return "a record is not one the game writes";
        }
        if (h.published - at - kRecordHead < keySize) {
            return "a record is cut short";
        }
        at += kRecordHead + keySize;
    }
    return {};
}

void PendingLog::reset() {
    Header& h = header();
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.capacity = kCapacity;
    h.zero = 0;
    std::memset(h.boot, 0, sizeof h.boot);
    const std::string boot = bootId();
    std::memcpy(h.boot, boot.data(), boot.size());
    h.published = 0;
    h.applied = 0;
    mTail = 0;
}

}  // namespace engine::sqlite
