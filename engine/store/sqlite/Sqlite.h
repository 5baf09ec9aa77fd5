// SPDX-License-Identifier: MIT
#pragma once

// The few SQLite wrappers the file store needs. Only the sqlite backend includes this.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace engine::sqlite {

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;

// Opens a connection. On failure returns null, with SQLite's result code and message.
Db openDb(const std::string& path, int flags, int& rc, std::string& error);

// One prepared statement, finalized with its owner.
class Statement {
  public:
    Statement() = default;
    // Persistent statements are kept for the life of the connection.
    Statement(sqlite3* db, const char* sql, bool persistent = false);
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(Statement&& other) noexcept : mStmt(other.mStmt), mRc(other.mRc) {
        other.mStmt = nullptr;
    }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return mStmt != nullptr; }
    int prepareResult() const { return mRc; }
    sqlite3_stmt* get() const { return mStmt; }
    // Steps a statement that returns no rows and resets it for the next use.
    int run();

  private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc = SQLITE_MISUSE;
};

// Prepares and runs one set-up statement (a pragma or the schema). When `firstValue` is
// given it receives the first column of the first row. Returns SQLite's result code.
int runOnce(sqlite3* db, const char* sql, std::string* firstValue = nullptr);

}  // namespace engine::sqlite
