#pragma once

#include <string>

#include "engine/store/StoreValues.h"
#include "engine/store/sqlite/Sqlite.h"

namespace engine::sqlite {

struct OpenedFile {
    Db db;               // in WAL mode and ready for writes; null when the file is not usable
    StoreValues values;  // what the file held, also when it can be read but not written
};

// Opens the store file at `path`, checking it for real. A file that is not a valid store
// is set aside and a fresh one created in its place. Every failure is logged here.
OpenedFile openStoreFile(const std::string& path);

// What the store file at `path` holds, read without writing or setting anything aside;
// nothing when it cannot be read or is not a valid store.
StoreValues readStoreValues(const std::string& path);

// Sets the pragmas every connection to the store uses.
int configureConnection(sqlite3* db);

}  // namespace engine::sqlite
