/*
 * Runs SQL files and statements on an SQLite connection that is opened and closed with the object,
 * and hands back text: exec gives an empty string or the error, rows gives the cells. The
 * applySchema calls come down to one overload that executes the sorted schema files in turn and
 * stops at the first error.
 */
#include "plain_database.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

PlainDatabase::PlainDatabase(const std::string& path)
{
    sqlite3_open(path.c_str(), &m_db);
}

PlainDatabase::~PlainDatabase()
{
    sqlite3_close(m_db);
}

std::string PlainDatabase::applySchema()
{
    // The explicit type picks the vector overload; a bare {} would fit the string overload too.
    return applySchemaWithout(std::vector<std::string>());
}

std::string PlainDatabase::applySchemaWithout(const std::string& left_out)
{
    return applySchemaWithout(std::vector<std::string>{left_out});
}

std::string PlainDatabase::applySchemaWithout(const std::vector<std::string>& left_out)
{
    for (const std::string& path : schemaFilePaths()) {
        // Files are left out by name without directory, for example 291_material_report.sql.
        if (std::find(left_out.begin(), left_out.end(), std::filesystem::path(path).filename().string())
            != left_out.end())
            continue;
        const std::string error = exec(readTextFile(path));
        if (!error.empty())
            return path + ": " + error;
    }
    return {};
}

std::string PlainDatabase::exec(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    // Copied here, before sqlite3_free releases the message.
    std::string error = message ? message : sqlite3_errmsg(m_db);
    sqlite3_free(message);
    // Callers read an empty text as success, so a failure must never return one.
    return error.empty() ? std::string("unknown error") : error;
}

std::vector<std::vector<std::string>> PlainDatabase::rows(const std::string& sql)
{
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // A null column becomes the text NULL. The value is copied at once because the next
            // step invalidates the pointer.
            row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<std::string> schemaFilePaths()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(SCHEMA_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            paths.push_back(entry.path().string());
    }
    // Directory order is unspecified, but the files have to run in a fixed order; sorting as text
    // follows number prefixes of equal length.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string readTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
