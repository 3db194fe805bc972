#pragma once

#include <sqlite3.h>

namespace bench {

// A floor's reads and writes on a plain SQLite connection, checked: a statement SQLite cannot
// prepare or a step that fails (a file another process holds locked, a damaged page) ends the
// process with SQLite's words, so that a floor that read nothing is never taken for a time.

// The database file `path` opened with `flags`.
sqlite3* openedOrExit(const char* path, int flags);
// `sql` prepared on `db`.
sqlite3_stmt* preparedOrExit(sqlite3* db, const char* sql);
// The next row of `statement`: true at a row, false at its end.
bool nextRowOrExit(sqlite3_stmt* statement);
// Runs `statement` to its end, rows and all.
void runOrExit(sqlite3_stmt* statement);
// Runs `sql`, statement after statement, on `db`.
void execOrExit(sqlite3* db, const char* sql);

} // namespace bench
