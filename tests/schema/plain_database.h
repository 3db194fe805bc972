#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// A database on the SQLite C API alone: no function, collation or hook of the program is
// registered, so the schema's triggers run as they would in any SQLite client.
class PlainDatabase
{
public:
    explicit PlainDatabase(const std::string& path = ":memory:");
    ~PlainDatabase();
    PlainDatabase(const PlainDatabase&) = delete;
    PlainDatabase& operator=(const PlainDatabase&) = delete;

    // Runs every *.sql file of SCHEMA_DIR in file-name order; returns the first error, or "".
    std::string applySchema();
    // The same without the file named `left_out` (a file name, no folder).
    std::string applySchemaWithout(const std::string& left_out);
    std::string applySchemaWithout(const std::vector<std::string>& left_out);

    // Runs one or more statements; returns the error text, or "" on success.
    std::string exec(const std::string& sql);

    sqlite3* handle() const { return m_db; }

    // Every row of a query, each column as text (null as "NULL").
    std::vector<std::vector<std::string>> rows(const std::string& sql);

private:
    sqlite3* m_db = nullptr;
};

// The *.sql files of the source schema folder, sorted by file name.
std::vector<std::string> schemaFilePaths();

std::string readTextFile(const std::string& path);
