// schema/STANDING.md, the schema as it stands: every trigger and view a new database holds once
// every schema file is applied, each with the file that made it last, and nothing else.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One trigger or view: "trigger ywdjmx_insert on ywdjmx, made by 303_….sql" (a view has no
// table of its own to name).
std::string entry(const std::string& kind, const std::string& name, const std::string& table, const std::string& file)
{
    return kind + " " + name + (kind == "trigger" ? " on " + table : std::string()) + ", made by " + file;
}

// Which file made each trigger and view: the file being applied when its CREATE was prepared,
// the last such file where several make it.
struct Makers {
    std::string file;
    std::map<std::pair<std::string, std::string>, std::string> byObject;   // (kind, name) → file
};

int noteCreation(void* data, int action, const char* name, const char*, const char*, const char*)
{
    auto& makers = *static_cast<Makers*>(data);
    if (action == SQLITE_CREATE_TRIGGER || action == SQLITE_CREATE_TEMP_TRIGGER)
        makers.byObject[{"trigger", name}] = makers.file;
    else if (action == SQLITE_CREATE_VIEW || action == SQLITE_CREATE_TEMP_VIEW)
        makers.byObject[{"view", name}] = makers.file;
    return SQLITE_OK;
}

// What a new database holds after every schema file, as entries, sorted.
std::vector<std::string> standingObjects(std::string& error)
{
    PlainDatabase db;
    Makers makers;
    sqlite3_set_authorizer(db.handle(), noteCreation, &makers);
    for (const std::string& path : schemaFilePaths()) {
        makers.file = std::filesystem::path(path).filename().string();
        error = db.exec(readTextFile(path));
        if (!error.empty()) {
            error = makers.file + ": " + error;
            return {};
        }
    }
    sqlite3_set_authorizer(db.handle(), nullptr, nullptr);
    std::vector<std::string> objects;
    for (const auto& row : db.rows("SELECT type, name, tbl_name FROM sqlite_master WHERE type IN ('trigger', 'view')"
                                   " UNION ALL SELECT type, name, tbl_name FROM sqlite_temp_master"
                                   " WHERE type IN ('trigger', 'view')")) {
        const auto maker = makers.byObject.find({row[0], row[1]});
        objects.push_back(entry(row[0], row[1], row[2], maker == makers.byObject.end() ? "?" : maker->second));
    }
    std::sort(objects.begin(), objects.end());
    return objects;
}

std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) {
        cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The document's rows under "## Triggers" (trigger, table, file, what it does) and "## Views"
// (view, file, what it holds), as entries, sorted; a row without its words is reported.
std::vector<std::string> documentedObjects(std::vector<std::string>& unexplained)
{
    std::vector<std::string> objects;
    std::stringstream text(readTextFile(std::string(SCHEMA_DIR) + "/STANDING.md"));
    std::string kind;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("## ", 0) == 0)
            kind = line == "## Triggers" ? "trigger" : line == "## Views" ? "view" : "";
        if (kind.empty() || line.rfind("| `", 0) != 0)
            continue;
        const std::vector<std::string> cells = cellsOf(line);
        const std::size_t named = kind == "trigger" ? 3 : 2;
        if (cells.size() <= named || cells[named].empty()) {
            unexplained.push_back(line);
            continue;
        }
        objects.push_back(kind == "trigger" ? entry(kind, cells[0], cells[1], cells[2])
                                            : entry(kind, cells[0], std::string(), cells[1]));
    }
    std::sort(objects.begin(), objects.end());
    return objects;
}

std::string listed(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& line : entries)
        text += "\n  " + line;
    return text;
}

TEST(StandingSchema, TheDocumentListsEveryLiveTriggerAndViewWithTheFileThatMadeItLast)
{
    std::string error;
    const std::vector<std::string> standing = standingObjects(error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(standing.empty());

    std::vector<std::string> unexplained;
    const std::vector<std::string> documented = documentedObjects(unexplained);
    EXPECT_TRUE(unexplained.empty()) << "rows of schema/STANDING.md without their words:" << listed(unexplained);

    std::vector<std::string> missing;
    std::set_difference(standing.begin(), standing.end(), documented.begin(), documented.end(),
                        std::back_inserter(missing));
    std::vector<std::string> stale;
    std::set_difference(documented.begin(), documented.end(), standing.begin(), standing.end(),
                        std::back_inserter(stale));
    EXPECT_TRUE(missing.empty()) << "the database holds, and schema/STANDING.md does not list:" << listed(missing);
    EXPECT_TRUE(stale.empty()) << "schema/STANDING.md lists, and the database does not hold:" << listed(stale);
}

} // namespace
