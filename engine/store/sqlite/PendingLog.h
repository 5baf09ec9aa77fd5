#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace engine::sqlite {

// The writes the save's file may not hold yet, in a file mapped beside it ("<save>.pending").
// Placing a write here costs no system call and no lock, and the kernel keeps the mapped
// pages when the process is killed, so a write is safe the moment it returns. The writer
// thread then copies it into the save.
//
// A ring with two positions: the main thread appends the records of one write or one batch
// and publishes them together; the writer thread copies what is published and marks it
// applied. A start finds the published records that were not applied and copies them first.
// The pages are not synced, so after a restart of the system they may hold anything: a log
// from another boot is dropped, and the save's own file (synced a moment after each write)
// holds what survives a power cut.
class PendingLog {
  public:
    // Bytes of records: some 13,000 writes the file has not taken yet.
    static constexpr std::size_t kCapacity = 256 * 1024;

    // The log beside the save at `savePath`, with what an earlier run left in it (a log that
    // is damaged or from another boot is logged and started over). When no file can be
    // mapped the ring lives in memory alone, which is logged: writes still never wait, and
    // are safe from a kill once the writer has copied them.
    static std::unique_ptr<PendingLog> open(const std::string& savePath);
    ~PendingLog();
    PendingLog(const PendingLog&) = delete;
    PendingLog& operator=(const PendingLog&) = delete;

    const std::string& path() const { return mPath; }

    // Main thread. False when the ring has no room for the record.
    bool append(std::string_view key, StoreType type, double value);
    // The records appended since the last publish become visible, as one group.
    void publish();
    // Forgets the records appended since the last publish.
    void dropUnpublished();

    // The published records not applied yet, oldest first, with the position that marks
    // them all applied. Any thread; the writer's alone once the store runs.
    std::vector<StoreEntry> unapplied(std::uint64_t* end) const;
    void markApplied(std::uint64_t end);
    bool allApplied() const;

  private:
    struct Header;
    PendingLog(std::string path, void* map, std::size_t size);
    Header& header() const;
    unsigned char* ring() const;
    void put(std::uint64_t at, const void* bytes, std::size_t n);
    void get(std::uint64_t at, void* bytes, std::size_t n) const;
    // Why the published records cannot be read, or empty when they can.
    std::string check() const;
    void reset();

    std::string mPath;  // empty when the ring lives in memory alone
    void* mMap;
    std::size_t mSize;
    std::uint64_t mTail;  // where the next record goes; the main thread's alone
};

// What a log was made under; a log of another boot is not trusted. Tests replace it.
void setBootIdSource(std::function<std::string()> source);

}  // namespace engine::sqlite
