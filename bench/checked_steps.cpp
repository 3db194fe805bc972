/*
 * Wraps the SQLite calls so that callers get a usable result or the process ends with status 1,
 * the message on stderr. Callers therefore need no error paths, but they still own the connections
 * and statements they receive.
 */
#include "checked_steps.h"

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

[[noreturn]] void failed(sqlite3* db, const char* what, const char* sql)
{
    std::fprintf(stderr, "floor: %s failed: %s\n%s\n", what, sqlite3_errmsg(db), sql ? sql : "");
    std::exit(1);
}

} // namespace

sqlite3* openedOrExit(const char* path, int flags)
{
    sqlite3* db = nullptr;
    // SQLite normally hands back a connection even when opening fails, which is where the message
    // is read from.
    if (sqlite3_open_v2(path, &db, flags, nullptr) != SQLITE_OK)
        failed(db, "open", path);
    return db;
}

sqlite3_stmt* preparedOrExit(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        failed(db, "prepare", sql);
    return statement;
}

bool nextRowOrExit(sqlite3_stmt* statement)
{
    switch (sqlite3_step(statement)) {
    case SQLITE_ROW: return true;
    case SQLITE_DONE: return false;
    default: failed(sqlite3_db_handle(statement), "step", sqlite3_sql(statement));
    }
}

void runOrExit(sqlite3_stmt* statement)
{
    // The statement is left at its end, neither reset nor finalized.
    while (nextRowOrExit(statement)) {
    }
}

void execOrExit(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s failed: %s\n", sql, error ? error : sqlite3_errmsg(db));
        std::exit(1);
    }
}

} // namespace bench
