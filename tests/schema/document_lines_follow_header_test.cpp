// A document's lines follow its header row: removed with it (giving their stock back) and
// moved with it when it is renumbered, without moving stock or cost.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

class DocumentLinesFollowHeader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.applySchema(), "");
        // 4 units at 10, bought 6 at 12.50 (average 11.50), then 4 sold: 6 left at 11.50.
        // Reversing and booking the purchase again would reset the cost at the zero
        // balance in between and leave it at 12.50.
        ASSERT_EQ(db.exec("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 4, 10);"
                          "INSERT INTO ywdj (djhm, lx) VALUES ('JH1', 1), ('XS1', 2), ('XS2', 2);"
                          "INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl, zkdj) VALUES"
                          " ('JH1', 'P1', '01', 1, 6, 12.50),"
                          " ('XS1', 'P1', '01', 2, 2, 20), ('XS1', 'P1', '01', 2, 1, 20),"
                          " ('XS2', 'P1', '01', 2, 1, 20);"),
                  "");
        ASSERT_EQ(stock(), (Rows{{"6.000", "11.5000"}}));
    }

    Rows stock()
    {
        return db.rows("SELECT printf('%.3f', sl), printf('%.4f', cbdj) FROM spkc"
                       " WHERE ckdm = '01' AND spdm = 'P1'");
    }

    Rows lineNumbers()
    {
        return db.rows("SELECT djhm, count(*) FROM ywdjmx GROUP BY djhm ORDER BY djhm");
    }

    PlainDatabase db;
};

TEST_F(DocumentLinesFollowHeader, RemovedHeaderTakesItsLinesAndGivesStockBack)
{
    ASSERT_EQ(db.exec("DELETE FROM ywdj WHERE djhm = 'XS1'"), "");
    EXPECT_EQ(lineNumbers(), (Rows{{"JH1", "1"}, {"XS2", "1"}}));
    EXPECT_EQ(stock(), (Rows{{"9.000", "11.5000"}}));
}

TEST_F(DocumentLinesFollowHeader, RenumberedHeaderTakesItsLinesLeavingStockAndCost)
{
    ASSERT_EQ(db.exec("UPDATE ywdj SET djhm = 'JH9' WHERE djhm = 'JH1';"
                      "UPDATE ywdj SET djhm = 'XS9' WHERE djhm = 'XS1';"),
              "");
    EXPECT_EQ(lineNumbers(), (Rows{{"JH9", "1"}, {"XS2", "1"}, {"XS9", "2"}}));
    EXPECT_EQ(stock(), (Rows{{"6.000", "11.5000"}}));

    // A renumbered document still removes its own lines.
    ASSERT_EQ(db.exec("DELETE FROM ywdj WHERE djhm = 'JH9'"), "");
    EXPECT_EQ(lineNumbers(), (Rows{{"XS2", "1"}, {"XS9", "2"}}));
    EXPECT_EQ(stock(), (Rows{{"0.000", "0.0000"}}));
}

TEST_F(DocumentLinesFollowHeader, HeaderEditsOtherThanTheNumberLeaveLinesAlone)
{
    ASSERT_EQ(db.exec("UPDATE ywdj SET bz = 'note', je = 80 WHERE djhm = 'XS1'"), "");
    EXPECT_EQ(lineNumbers(), (Rows{{"JH1", "1"}, {"XS1", "2"}, {"XS2", "1"}}));
    EXPECT_EQ(stock(), (Rows{{"6.000", "11.5000"}}));
}

} // namespace
