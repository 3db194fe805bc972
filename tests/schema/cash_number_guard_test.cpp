// A cash number is held by one cash row: the guard refuses a new duplicate and leaves the
// duplicates an older database holds as they are.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

const char kGuard[] = "260_cash_number_guard.sql";

std::string guardFile()
{
    for (const std::string& path : schemaFilePaths())
        if (path.size() >= sizeof(kGuard) - 1 && path.compare(path.size() - (sizeof(kGuard) - 1), std::string::npos, kGuard) == 0)
            return path;
    return {};
}

class CashNumberGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An older database: two receipts already share SK1, two rows have no number.
        ASSERT_EQ(db.applySchemaWithout(kGuard), "");
        ASSERT_EQ(db.exec("INSERT INTO xjdj (xjdjhm, djhm, skje) VALUES ('SK1', 'XS1', 10), ('SK1', 'XS2', 20),"
                          " ('SK2', 'XS3', 30), ('', 'XS4', 40), (NULL, 'XS5', 50)"),
                  "");
        ASSERT_FALSE(guardFile().empty());
        ASSERT_EQ(db.exec(readTextFile(guardFile())), "");
    }

    PlainDatabase db;
};

TEST_F(CashNumberGuard, TheUpgradeKeepsTheDuplicatesItFinds)
{
    EXPECT_EQ(db.rows("SELECT djhm, skje FROM xjdj WHERE xjdjhm = 'SK1' ORDER BY id"),
              (Rows{{"XS1", "10"}, {"XS2", "20"}}));
    // A duplicate row stays writable in every other column, and may keep its number.
    EXPECT_EQ(db.exec("UPDATE xjdj SET skje = 25 WHERE djhm = 'XS2'"), "");
    EXPECT_EQ(db.exec("UPDATE xjdj SET xjdjhm = 'SK1', skje = 26 WHERE djhm = 'XS2'"), "");
}

struct Write {
    const char* name;
    const char* sql;
    bool refused;
};

TEST_F(CashNumberGuard, RefusesANewOrChangedRowWhoseNumberAnotherRowHolds)
{
    const Write writes[] = {
        {"a third SK1", "INSERT INTO xjdj (xjdjhm, djhm) VALUES ('SK1', 'XS6')", true},
        {"a second SK2", "INSERT INTO xjdj (xjdjhm, djhm) VALUES ('SK2', 'XS6')", true},
        {"renumbered to SK2", "UPDATE xjdj SET xjdjhm = 'SK2' WHERE djhm = 'XS1'", true},
        {"a free number", "INSERT INTO xjdj (xjdjhm, djhm) VALUES ('SK3', 'XS6')", false},
        {"another empty number", "INSERT INTO xjdj (xjdjhm, djhm) VALUES ('', 'XS7')", false},
        {"another null number", "INSERT INTO xjdj (xjdjhm, djhm) VALUES (NULL, 'XS8')", false},
        {"renumbered to a free one", "UPDATE xjdj SET xjdjhm = 'SK4' WHERE djhm = 'XS1'", false},
        {"renumbered to empty", "UPDATE xjdj SET xjdjhm = '' WHERE djhm = 'XS2'", false},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const std::string error = db.exec(write.sql);
        EXPECT_EQ(!error.empty(), write.refused) << error;
    }
    EXPECT_EQ(db.rows("SELECT xjdjhm, count(*) FROM xjdj WHERE xjdjhm <> '' GROUP BY xjdjhm ORDER BY xjdjhm"),
              (Rows{{"SK2", "1"}, {"SK3", "1"}, {"SK4", "1"}}));
}

} // namespace
