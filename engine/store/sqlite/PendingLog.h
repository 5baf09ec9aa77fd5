// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/PendingFormat.h"

namespace engine::sqlite {

// The writes the save's file may not hold yet, in a file mapped beside it ("<save>.pending").
// Placing a write here costs no system call and no lock, and the kernel keeps the mapped
// pages when the process is killed, so a write is safe the moment it returns. The writer
// thread then copies it into the save.
//
// A ring with two positions: the main thread appends the records of one write or one batch
// and publishes them together as one checked group; the writer thread copies what is
// published and marks it applied. A start replays the published groups that were not
// applied, up to the first that does not check (PendingFormat.h).
class PendingLog {
  public:
    // Bytes of records: some 13,000 writes the file has not taken yet.
    static constexpr std::size_t kCapacity = pending::kCapacity;

    // The log beside the save at `savePath`, with what an earlier run left in it to replay
    // (damage is logged and the log kept up to its last whole group). When no file can be
    // mapped the ring lives in memory alone: writes still never wait, and are safe from a
    // kill once the writer has copied them. That is logged, or, with `whyInMemory`, said
    // there for the caller's own line.
    static std::unique_ptr<PendingLog> open(const std::string& savePath,
                                            std::string* whyInMemory = nullptr);
    // What the log beside `savePath` holds to replay, read without changing anything: for
    // a save another process holds, or one that cannot be written.
    static std::vector<StoreEntry> read(const std::string& savePath);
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
    PendingLog(std::string path, void* map);
    pending::Header& header() const;
    unsigned char* ring() const;
    // Takes what the mapped file holds, logging what cannot be replayed.
    void recoverMapped();

    std::string mPath;  // empty when the ring lives in memory alone
    void* mMap;
    std::uint64_t mGroupStart;  // where the open group's head goes; the main thread's alone
    std::uint64_t mTail;        // where the next record goes; the main thread's alone
};

// What the system's boot is called, for the log's hint. Tests replace it.
void setBootIdSource(std::function<std::string()> source);

}  // namespace engine::sqlite
