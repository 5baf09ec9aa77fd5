// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/store/SettingsStore.h"

namespace engine {

// The store kept in an SQLite file at `path`, with the writes it has not copied there yet
// in "<path>.pending". Always returns a working store: a path that is not a regular file is
// refused and left as it is, a file that is not a valid store is set aside as
// "<path>.corrupt-<UTC time>" and a fresh one made, and when no file can be used at all the
// progress is kept in memory (all logged). The save is locked for the life of the store. When
// another process holds it, or the file is read-only, nothing is written: the store plays
// from memory with the values of the file and of its pending log, logs it, and (when in use)
// sets `*inUse`. When the file cannot be written for now (a full disk, no rights on its
// folder), the writes still go into the pending log, and the writer copies them once it can
// open the file again.
//
// The pending log stays when its save is set aside, and is replayed into the fresh one: its
// writes were acknowledged and are the newest value of their keys, so the fresh save keeps
// them, without the rest of the old one (which the set-aside copy still holds).
std::unique_ptr<SettingsStore> openSqliteStore(const std::string& path, bool* inUse = nullptr);

// Empty when `path` is a regular file or nothing; else what it is ("a folder", "a FIFO",
// "a device", ...). Such a path is never used as a save nor moved aside.
std::string whyNotASaveFile(const std::string& path);

// The store's log is cut back to this size each time it starts over after a checkpoint.
constexpr std::uint64_t kStoreLogSizeLimit = 256 * 1024;

// $TAVENOR_STORE, else $XDG_DATA_HOME/tavenor/save.db, else ~/.local/share/tavenor/save.db.
// Creates the folder. Empty when there is no absolute home to put it in (HOME unset or
// relative and no passwd entry with one).
std::string defaultStorePath();

// Blocks until the store's writer thread has copied every write made so far into the
// database file (or tried, when the file refuses it) and synced it; with FlushTo::Log, only
// into the file's log, where a killed process leaves it. False when `store` is not a file
// store.
enum class FlushTo { Log, File };
bool flushForTest(SettingsStore& store, FlushTo to = FlushTo::File);

}  // namespace engine
