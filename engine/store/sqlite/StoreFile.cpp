// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/StoreFile.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/StoreValues.h"
#include "engine/store/sqlite/SetAside.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

// The one table a store holds; SQLite keeps its text as "CREATE TABLE " followed by this.
#define TAVENOR_SETTINGS_TABLE                                                          \
    "settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value REAL NOT NULL)" \
    " WITHOUT ROWID"
const char* const kSchema = "CREATE TABLE IF NOT EXISTS " TAVENOR_SETTINGS_TABLE;
const char* const kStoredSchema = "CREATE TABLE " TAVENOR_SETTINGS_TABLE;
#undef TAVENOR_SETTINGS_TABLE

enum class Verdict {
    Valid,     // our table, readable
    Empty,     // a database with nothing in it yet
    Damaged,   // not a valid store: set it aside
    Unusable,  // cannot be used as it is (rights, locks, space, I/O): leave it be
};

struct Check {
    Verdict verdict = Verdict::Valid;
    std::string reason;
    StoreValues values;
    std::vector<std::string> refusedKeys;  // rows left out: no key the game writes
};

// Only what SQLite finds in the bytes themselves is damage. Everything else (no rights on
// the file, its folder or its -shm, a lock, a full disk, an I/O error) says nothing about
// the save, which is left as it is.
Verdict verdictFor(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Verdict::Damaged;
        default:
            return Verdict::Unusable;
    }
}

Check failed(sqlite3* db, int rc, const char* what) {
    return {verdictFor(rc), std::string(what) + ": " + sqlite3_errmsg(db), {}, {}};
}

Check damaged(std::string reason) {
    return {Verdict::Damaged, std::move(reason), {}, {}};
}

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    constexpr size_t kMax = 200;
    if (text.size() > kMax) {
        text.resize(kMax);
        text += "...";
    }
    return text;
}

Check checkIntegrity(sqlite3* db) {
    Statement stmt(db, "PRAGMA integrity_check(3)");
    if (!stmt.ok()) {
        return failed(db, stmt.prepareResult(), "cannot read it");
    }
    std::string report;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(stmt.get(), 0);
        report += report.empty() ? "" : "; ";
        report += line ? reinterpret_cast<const char*>(line) : "";
    }
    if (rc != SQLITE_DONE) {
        return failed(db, rc, "integrity check stopped");
    }
    if (report != "ok") {
        return damaged("integrity check: " + report);
    }
    return {};
}

// Our table and nothing else: a save is data, and a trigger, view or index in it would be
// code that runs on the game's writes.
Check checkSchema(sqlite3* db) {
    Statement stmt(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    if (!stmt.ok()) {
        return failed(db, stmt.prepareResult(), "cannot read the schema");
    }
    int rc;
    int objects = 0;
    bool ours = false;
    std::string others;
    std::string table;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        auto text = [&](int column) {
            auto value = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), column));
            return std::string(value ? value : "");
        };
        ++objects;
        if (text(0) == "table" && text(1) == "settings") {
            table = text(2);
            ours = table == kStoredSchema;
        } else {
            others += (others.empty() ? "" : ", ") + text(0) + " \"" + text(1) + "\"";
        }
    }
    if (rc != SQLITE_DONE) {
        return failed(db, rc, "cannot read the schema");
    }
    if (objects == 0) {
        return {Verdict::Empty, "", {}, {}};
    }
    if (table.empty()) {
        return damaged("no settings table (another program's database?)");
    }
    if (!ours) {
        return damaged("the settings table is not this game's: " + table);
    }
    if (!others.empty()) {
        return damaged("more than the settings table: " + others);
    }
    return {};
}

bool typeFromName(const char* name, StoreType& type) {
    for (StoreType t : {StoreType::Bool, StoreType::Int, StoreType::Float}) {
        if (name && std::strcmp(name, storeTypeName(t)) == 0) {
            type = t;
            return true;
        }
    }
    return false;
}

// A value the typed reads can return as it is.
Check readRows(sqlite3* db) {
    Statement stmt(db, "SELECT key, type, value, typeof(key), typeof(value) FROM settings");
    if (!stmt.ok()) {
        return failed(db, stmt.prepareResult(), "cannot read the settings table");
    }
    Check check;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        auto typeName = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
        double value = sqlite3_column_double(stmt.get(), 2);
        auto keyKind = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 3));
        auto valueKind = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 4));
        StoreType type;
        bool numeric = valueKind && (std::strcmp(valueKind, "real") == 0 ||
                                     std::strcmp(valueKind, "integer") == 0);
        if (!key || std::strcmp(keyKind, "text") != 0 || !typeFromName(typeName, type) ||
            !numeric || !storeValueFits(type, value)) {
            return damaged("bad row for key \"" + printableKey(key ? key : "(null)") + "\"");
        }
        // Its bytes, which may hold a zero that would cut the text short.
        const std::string_view whole(key,
                                     static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
        if (!storeKeyValid(whole)) {
            check.refusedKeys.emplace_back(whole);
            continue;
        }
        check.values.set(whole, type, value);
    }
    if (rc != SQLITE_DONE) {
        return failed(db, rc, "cannot read the settings table");
    }
    return check;
}

Check checkStore(sqlite3* db) {
    Check check = checkIntegrity(db);
    if (check.verdict != Verdict::Valid) {
        return check;
    }
    check = checkSchema(db);
    if (check.verdict != Verdict::Valid) {
        return check;
    }
    return readRows(db);
}

// Creates the table, then switches to WAL. In that order the database file holds the
// table from the start: a database file still empty when its log is found gets the log
// deleted, and the table with it.
bool prepareFile(sqlite3* db, bool createTable, std::string& why) {
    int rc = SQLITE_OK;
    if (createTable && (rc = runOnce(db, kSchema)) != SQLITE_OK) {
        why = std::string("cannot create the table: ") + sqlite3_errmsg(db);
        return false;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is read-only";
        return false;
    }
    std::string mode;
    if ((rc = runOnce(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK || mode != "wal") {
        why = std::string("cannot switch to WAL mode: ") + sqlite3_errmsg(db);
        return false;
    }
    if ((rc = configureConnection(db)) != SQLITE_OK) {
        why = std::string("cannot configure: ") + sqlite3_errmsg(db);
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

OpenedFile createFresh(const std::string& path) {
    int rc;
    std::string why;
    Db db = openDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, why);
    if (db && prepareFile(db.get(), true, why)) {
        return {std::move(db), {}, {}};
    }
    return {nullptr, {}, "cannot create settings store " + path + " (" + oneLine(why) + ")"};
}

bool present(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Removes a -wal or -shm that only our own check created: nothing was written to them.
void removeIfNew(const std::string& path, bool wasThere) {
    std::error_code ec;
    if (!wasThere && fs::is_regular_file(path, ec)) {
        fs::remove(path, ec);
    }
}

// Rides over the other connection's locks, which are short, for up to about 0.1 s. The
// built-in timeout sleeps in steps of milliseconds and would turn a short lock into a long stall.
int waitBriefly(void*, int attempts) {
    constexpr int kAttempts = 2000;
    if (attempts >= kAttempts) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    return 1;
}

// One connection opened with `flags` and the check of what it reads.
struct Attempt {
    Db db;
    Check check;
};

Attempt attempt(const std::string& name, int flags) {
    int rc;
    std::string why;
    Db db = openDb(name, flags, rc, why);
    if (!db) {
        return {nullptr, {verdictFor(rc), "cannot open it: " + why, {}, {}}};
    }
    // Until the file is known good, closing must not checkpoint into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Check check = checkStore(db.get());
    return {std::move(db), std::move(check)};
}

bool usable(const Check& check) {
    return check.verdict == Verdict::Valid || check.verdict == Verdict::Empty;
}

void logRefused(const std::string& path, const Check& check) {
    if (!check.refusedKeys.empty()) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s: %zu rows refused, not a key the game writes (first \"%s\")",
                  path.c_str(), check.refusedKeys.size(),
                  printableKey(check.refusedKeys[0]).c_str());
    }
}

// A URI that opens the file as one that never changes: no log, no -shm, no lock.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).lexically_normal().string()) {
        if (std::isalnum(c) || std::strchr("/._-~", c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// Reads a store that cannot be written, changing nothing. SQLite reads a file in WAL mode
// only through a -shm it can create or read; when there is no log, whose frames would be
// newer than the file, the file alone holds every value and is read as unchanging.
Attempt readOnly(const std::string& path) {
    Attempt reading = attempt(path, SQLITE_OPEN_READONLY);
    std::error_code ec;
    const auto logSize = fs::file_size(path + "-wal", ec);
    if (reading.check.verdict != Verdict::Unusable || (!ec && logSize > 0)) {
        return reading;
    }
    Attempt frozen = attempt(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return frozen.check.verdict == Verdict::Unusable ? std::move(reading) : std::move(frozen);
}

std::string readOnlyLine(const std::string& path, const std::string& why) {
    return "settings store " + path + " cannot be written (" + oneLine(why) + ")";
}

// A file SQLite takes for a database with nothing in it: a save emptied by something else,
// or one whose creation was cut short.
bool emptied(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size <= 1;
}

}  // namespace

int configureConnection(sqlite3* db) {
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kStoreLogSizeLimit);
    for (const char* sql :
         {"PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=0", limit.c_str()}) {
        if (int rc = runOnce(db, sql); rc != SQLITE_OK) {
            return rc;
        }
    }
    sqlite3_busy_handler(db, waitBriefly, nullptr);
    return SQLITE_OK;
}

StoreValues readStoreValues(const std::string& path) {
    const bool hadWal = present(path + "-wal");
    const bool hadShm = present(path + "-shm");
    if (!present(path) || !whyNotASaveFile(path).empty()) {
        return {};
    }
    Attempt reading = readOnly(path);
    reading.db.reset();
    removeIfNew(path + "-wal", hadWal);
    removeIfNew(path + "-shm", hadShm);
    logRefused(path, reading.check);
    return usable(reading.check) ? std::move(reading.check.values) : StoreValues{};
}

OpenedFile openStoreFile(const std::string& path) {
    if (!present(path)) {
        return createFresh(path);
    }
    const bool hadWal = present(path + "-wal");
    const bool hadShm = present(path + "-shm");
    auto cleanUp = [&](Attempt& done) {
        done.db.reset();
        removeIfNew(path + "-wal", hadWal);
        removeIfNew(path + "-shm", hadShm);
    };
    if (const std::string kind = whyNotASaveFile(path); !kind.empty()) {
        return {nullptr, {}, "settings store " + path + " is " + kind + ", not a file"};
    }
    if (emptied(path)) {
        logTagged(LogLevel::Warn, "store", "settings store %s was empty: a new one begins",
                  path.c_str());
    }
    Attempt first = attempt(path, SQLITE_OPEN_READWRITE);
    std::string why;
    if (usable(first.check)) {
        logRefused(path, first.check);
        if (prepareFile(first.db.get(), first.check.verdict == Verdict::Empty, why)) {
            return {std::move(first.db), std::move(first.check.values), {}};
        }
        cleanUp(first);
        return {nullptr, std::move(first.check.values), readOnlyLine(path, why)};
    }
    cleanUp(first);
    Check check = std::move(first.check);
    if (check.verdict == Verdict::Unusable) {
        Attempt reading = readOnly(path);
        cleanUp(reading);
        if (usable(reading.check)) {
            logRefused(path, reading.check);
            return {nullptr, std::move(reading.check.values), readOnlyLine(path, check.reason)};
        }
        if (reading.check.verdict == Verdict::Unusable) {
            return {
                nullptr,
                {},
                "settings store " + path + " cannot be used now (" + oneLine(check.reason) + ")"};
        }
        check = std::move(reading.check);  // damage that reading it found
    }
    std::string target;
    if (!setAside(path, target, why)) {
        return {nullptr,
                {},
                "settings store " + path + " is not a valid store (" + oneLine(check.reason) +
                    ") and cannot be set aside (" + why + ")"};
    }
    logTagged(LogLevel::Error, "store",
              "settings store %s is not a valid store (%s): moved it to %s and started a fresh one",
              path.c_str(), oneLine(check.reason).c_str(), target.c_str());
    return createFresh(path);
}

Db openForWrites(const std::string& path) {
    if (!present(path)) {
        return createFresh(path).db;
    }
    if (!whyNotASaveFile(path).empty()) {
        return nullptr;
    }
    const bool hadWal = present(path + "-wal");
    const bool hadShm = present(path + "-shm");
    Attempt first = attempt(path, SQLITE_OPEN_READWRITE);
    std::string why;
    if (usable(first.check) &&
        prepareFile(first.db.get(), first.check.verdict == Verdict::Empty, why)) {
        return std::move(first.db);
    }
    first.db.reset();
    removeIfNew(path + "-wal", hadWal);
    removeIfNew(path + "-shm", hadShm);
    return nullptr;
}

}  // namespace engine::sqlite

namespace engine {

std::string whyNotASaveFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status link = std::filesystem::symlink_status(path, ec);
    if (link.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    const std::filesystem::file_status target = std::filesystem::status(path, ec);
    switch (target.type()) {
        case std::filesystem::file_type::regular:
            return {};
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a FIFO";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        case std::filesystem::file_type::socket:
            return "a socket";
        case std::filesystem::file_type::not_found:
            return "a link that leads nowhere";
        default:
            return "something that cannot be looked at";
    }
}

}  // namespace engine
