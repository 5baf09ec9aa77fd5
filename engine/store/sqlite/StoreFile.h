// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/store/StoreValues.h"
#include "engine/store/sqlite/Sqlite.h"

namespace engine::sqlite {

struct OpenedFile {
    Db db;               // in WAL mode and ready for writes; null when the file is not usable
    StoreValues values;  // what the file held, also when it can be read but not written
    // Without `db`: "settings store PATH cannot ... (why)", for the caller to finish with
    // where the progress goes.
    std::string unwritable;
};

// Opens the store file at `path`, checking it for real. A file that is not a valid store
// is set aside and a fresh one created in its place. Everything but `unwritable` is logged
// here.
OpenedFile openStoreFile(const std::string& path);

// Another try at a store file that could not be written, changing nothing unless it can be
// written now, and logging nothing: a save that has become writable, or the fresh one that
// could not be created.
Db openForWrites(const std::string& path);

// What the store file at `path` holds, read without writing or setting anything aside;
// nothing when it cannot be read or is not a valid store.
StoreValues readStoreValues(const std::string& path);

// Sets the pragmas every connection to the store uses.
int configureConnection(sqlite3* db);

}  // namespace engine::sqlite
