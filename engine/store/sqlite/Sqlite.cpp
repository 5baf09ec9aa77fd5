// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/Sqlite.h"

namespace engine::sqlite {

Db openDb(const std::string& path, int flags, int& rc, std::string& error) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A save is data: no schema in it may change the file behind SQLite's back or call
    // functions that have effects.
    if (sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK) {
        rc = SQLITE_ERROR;
        error = "cannot open it defensively";
        return nullptr;
    }
    return db;
}

Statement::Statement(sqlite3* db, const char* sql, bool persistent) {
    mRc = sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &mStmt,
                             nullptr);
    if (mRc != SQLITE_OK) {
        sqlite3_finalize(mStmt);
        mStmt = nullptr;
    }
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(mStmt);
        mStmt = other.mStmt;
        mRc = other.mRc;
        other.mStmt = nullptr;
    }
    return *this;
}

int Statement::run() {
    int rc = sqlite3_step(mStmt);
    sqlite3_reset(mStmt);
    return rc;
}

int runOnce(sqlite3* db, const char* sql, std::string* firstValue) {
    Statement stmt(db, sql);
    if (!stmt.ok()) {
        return stmt.prepareResult();
    }
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        if (firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        while (rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt.get());
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine::sqlite
