#include "engine/store/sqlite/SqliteStore.h"

#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/StoreValues.h"
#include "engine/store/memory/MemoryStore.h"
#include "engine/store/sqlite/Checkpointer.h"
#include "engine/store/sqlite/StoreFile.h"
#include "engine/store/sqlite/StoreLock.h"

namespace engine {
namespace {

using sqlite::Statement;

// The statements of the write path, prepared once for the life of the connection.
struct Writes {
    Statement upsert;
    Statement begin;
    Statement commit;
    Statement rollback;

    explicit Writes(sqlite3* db)
        : upsert(db,
                 "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 true),
          begin(db, "BEGIN", true),
          commit(db, "COMMIT", true),
          rollback(db, "ROLLBACK", true) {}
    bool ok() const { return upsert.ok() && begin.ok() && commit.ok() && rollback.ok(); }
};

class SqliteStore final : public CachedStore {
  public:
    SqliteStore(sqlite::StoreLock lock, sqlite::Db db, Writes writes, StoreValues values,
                std::unique_ptr<sqlite::Checkpointer> checkpointer)
        : CachedStore(std::move(values)),
          mLock(std::move(lock)),
          mDb(std::move(db)),
          mWrites(std::move(writes)),
          mCheckpointer(std::move(checkpointer)) {}

    ~SqliteStore() override {
        if (mBatchDepth > 0) {
            logTagged(LogLevel::Error, "store", "store closed inside a batch: committing it");
            mBatchDepth = 1;
            endBatch();
        }
        if (hasUnsaved()) {
            // A last try for the values whose writes failed.
            auto left = unsaved();
            if (writeTogether(left)) {
                noteWrite();
            } else {
                logTagged(LogLevel::Error, "store",
                          "closed with values not saved: %zu, first \"%s\"", left.size(),
                          left[0].key.c_str());
            }
        }
        // The thread's last checkpoint runs before this connection closes.
        mCheckpointer.reset();
    }

    // Implements SettingsStore
    void beginBatch() override {
        if (mBatchDepth++ > 0) {
            return;
        }
        mBatchKeys.clear();
        mBatchFailed = !check(mWrites.begin.run(), "begin a batch");
        // Values whose writes failed earlier go with the batch.
        for (const auto& entry : unsaved()) {
            persist(entry.key, entry.type, entry.value);
        }
    }

    void endBatch() override {
        if (mBatchDepth == 0) {
            logTagged(LogLevel::Error, "store", "endBatch without beginBatch");
            return;
        }
        if (--mBatchDepth > 0) {
            return;
        }
        if (mBatchFailed || !check(mWrites.commit.run(), "commit a batch")) {
            // All of the batch or nothing: a purchase must not keep half its writes. What
            // was in it is written again with the next write.
            mWrites.rollback.run();
            for (const auto& key : mBatchKeys) {
                markUnsaved(key);
            }
            return;
        }
        for (const auto& key : mBatchKeys) {
            markSaved(key);
        }
        noteWrite();
    }

    void flush() {
        if (mCheckpointer) {
            mCheckpointer->flush();
        }
    }

  protected:
    // Implements CachedStore
    bool persist(std::string_view key, StoreType type, double value) override {
        if (mBatchDepth > 0) {
            // Once a statement of the batch failed, SQLite may have rolled the rest back:
            // the following ones would commit one by one.
            mBatchKeys.emplace(key);
            mBatchFailed = mBatchFailed || !upsert(key, type, value);
            return true;  // the end of the batch decides
        }
        bool saved;
        if (hasUnsaved()) {
            auto entries = unsaved();
            entries.push_back({std::string(key), type, value});
            saved = writeTogether(entries);
            if (saved) {
                for (const auto& entry : entries) {
                    markSaved(entry.key);
                }
            }
        } else {
            saved = upsert(key, type, value);
        }
        if (saved) {
            noteWrite();
        }
        return saved;
    }

  private:
    bool upsert(std::string_view key, StoreType type, double value) {
        sqlite3_stmt* stmt = mWrites.upsert.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, storeTypeName(type), -1, SQLITE_STATIC);
        sqlite3_bind_double(stmt, 3, value);
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return check(rc, "write", key);
    }

    // One transaction for all of them.
    bool writeTogether(const std::vector<StoreEntry>& entries) {
        if (!check(mWrites.begin.run(), "begin a write")) {
            return false;
        }
        for (const auto& entry : entries) {
            if (!upsert(entry.key, entry.type, entry.value)) {
                mWrites.rollback.run();
                return false;
            }
        }
        if (!check(mWrites.commit.run(), "commit")) {
            mWrites.rollback.run();
            return false;
        }
        return true;
    }

    bool check(int rc, const char* what, std::string_view key = {}) {
        if (rc == SQLITE_DONE || rc == SQLITE_OK) {
            return true;
        }
        std::string name(key);
        logTagged(LogLevel::Error, "store", "cannot %s%s%s: %s", what, key.empty() ? "" : " ",
                  name.c_str(), sqlite3_errmsg(mDb.get()));
        return false;
    }

    void noteWrite() {
        if (mCheckpointer) {
            mCheckpointer->noteWrite();
        }
    }

    sqlite::StoreLock mLock;  // released once the connections are closed
    sqlite::Db mDb;
    Writes mWrites;
    int mBatchDepth = 0;
    std::set<std::string, std::less<>> mBatchKeys;  // written in the open batch
    bool mBatchFailed = false;
    std::unique_ptr<sqlite::Checkpointer> mCheckpointer;
};

}  // namespace

std::unique_ptr<SettingsStore> openSqliteStore(const std::string& path, bool* inUse) {
    sqlite::StoreLock lock(path);
    if (inUse) {
        *inUse = lock.state() == sqlite::StoreLock::State::HeldElsewhere;
    }
    if (lock.state() == sqlite::StoreLock::State::HeldElsewhere) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s is in use by another copy of the game: playing without "
                  "saving",
                  path.c_str());
        return std::make_unique<MemoryStore>(sqlite::readStoreValues(path));
    }
    sqlite::OpenedFile file = sqlite::openStoreFile(path);
    if (!file.db) {
        return std::make_unique<MemoryStore>(std::move(file.values));
    }
    Writes writes(file.db.get());
    if (!writes.ok()) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s: cannot prepare writes (%s): progress is kept in memory only",
                  path.c_str(), sqlite3_errmsg(file.db.get()));
        return std::make_unique<MemoryStore>(std::move(file.values));
    }
    auto checkpointer = sqlite::Checkpointer::start(path);
    if (!checkpointer) {
        // Durable all the same, at the price of the occasional stall of an automatic checkpoint.
        sqlite::runOnce(file.db.get(), "PRAGMA wal_autocheckpoint=1000");
    }
    return std::make_unique<SqliteStore>(std::move(lock), std::move(file.db), std::move(writes),
                                         std::move(file.values), std::move(checkpointer));
}

bool flushForTest(SettingsStore& store) {
    auto* file = dynamic_cast<SqliteStore*>(&store);
    if (!file) {
        return false;
    }
    file->flush();
    return true;
}

}  // namespace engine
