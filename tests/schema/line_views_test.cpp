// The document line views v_ywdj and v_cx_ywdj and the category names of v_mc, on a
// plain SQLite connection over the whole schema (seed rows included: the partners
// "zzsys" and "零售" and the warehouse "01").
#include "plain_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Checks v_ywdj and v_cx_ywdj by storing document lines and reading them back through the views.
// SetUp gives product P1 a maker and both categories and adds document D1, so a line from addLine
// appears in both views. Most tests then change a link and look at whether the line stays,
// vanishes, repeats or loses a name. LineViewSigns reuses the fixture with a line kind as its
// parameter.
class LineViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.applySchema(), "");
        ASSERT_EQ(db.exec("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
                          "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"
                          "INSERT INTO spxx (spdm, spmc, orderno, spdl, spxl) VALUES ('P1', 'A1', 'zzsys', '01', '001');"
                          "INSERT INTO ywdj (djhm, lx, orderno) VALUES ('D1', 2, '零售');"),
                  "");
    }

    // Stores quantity 2 at 150 with the amounts 300 and 280, positive for every kind, so a minus
    // sign can come only from a view. The arguments go into the SQL as they are and must not
    // contain a quote. A failed assert leaves this helper, not the calling test.
    void addLine(int lx, const std::string& spdm = "P1", const std::string& djhm = "D1")
    {
        ASSERT_EQ(db.exec("INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl, zkdj, ysje, yfje) VALUES ('"
                          + djhm + "', '" + spdm + "', '01', " + std::to_string(lx) + ", 2, 150, 300, 280)"),
                  "");
    }

    std::string count(const std::string& view)
    {
        return db.rows("SELECT count(*) FROM " + view)[0][0];
    }

    PlainDatabase db;
};

struct SignCase
{
    int lx;
    // Expected text of sl, zkdj, ysje and yfje, in the order in which the test selects them.
    std::vector<std::string> slZkdjYsjeYfje;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one of LineViews.
class LineViewSigns : public LineViews, public ::testing::WithParamInterface<SignCase>
{};

// Only returns are negated, and only their quantity and amounts.
TEST_P(LineViewSigns, ReturnsCountNegative)
{
    addLine(GetParam().lx);
    const Rows expected = {GetParam().slZkdjYsjeYfje};
    EXPECT_EQ(db.rows("SELECT sl, zkdj, ysje, yfje FROM v_ywdj"), expected);
    EXPECT_EQ(db.rows("SELECT sl, zkdj, ysje, yfje FROM v_cx_ywdj"), expected);
}

// Kinds 41 and 42 turn 2, 300 and 280 into -2, -300 and -280 while the price stays 150. Document
// D1 has lx 2 in each case, so the sign follows the lx of the line and not that of its header.
INSTANTIATE_TEST_SUITE_P(Kinds, LineViewSigns,
                         ::testing::Values(SignCase{41, {"-2", "150", "-300", "-280"}},
                                           SignCase{42, {"-2", "150", "-300", "-280"}},
                                           SignCase{2, {"2", "150", "300", "280"}},
                                           SignCase{4, {"2", "150", "300", "280"}}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.lx); });

TEST_F(LineViews, AProductWithoutItsMakerRowIsInNeitherView)
{
    ASSERT_EQ(db.exec("INSERT INTO spxx (spdm, orderno, spdl, spxl) VALUES ('P2', 'gone', '01', '001')"), "");
    addLine(2, "P2");
    EXPECT_EQ(count("v_ywdj"), "0");
    EXPECT_EQ(count("v_cx_ywdj"), "0");
}

TEST_F(LineViews, AHeaderWithoutPartnerKeepsItsLines)
{
    // D2 has an empty partner and D3 one without a row; the partner's columns read NULL for both.
    // sccj is still filled, so it does not depend on the document's partner.
    ASSERT_EQ(db.exec("INSERT INTO ywdj (djhm, lx, orderno) VALUES ('D2', 2, ''), ('D3', 2, 'nobody')"), "");
    addLine(2, "P1", "D2");
    addLine(2, "P1", "D3");
    const Rows expected = {{"D2", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "默认"},
                           {"D3", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "默认"}};
    const std::string partnerColumns = "djhm, khxz, unit, deputy, address, dqdm, hydm, lbdm, sccj";
    EXPECT_EQ(db.rows("SELECT " + partnerColumns + " FROM v_ywdj ORDER BY djhm"), expected);
    EXPECT_EQ(db.rows("SELECT " + partnerColumns + " FROM v_cx_ywdj ORDER BY djhm"), expected);
}

TEST_F(LineViews, ALineOfAnUnknownWarehouseOrHeaderIsLeftOut)
{
    // The first line fails on warehouse 09, the second on header 'none'; each has its other links
    // intact.
    ASSERT_EQ(db.exec("INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl) VALUES ('D1', 'P1', '09', 2, 1),"
                      " ('none', 'P1', '01', 2, 1)"),
              "");
    EXPECT_EQ(count("v_ywdj"), "0");
}

TEST_F(LineViews, CategoryNamesComeFromBothCategories)
{
    addLine(2);
    EXPECT_EQ(db.rows("SELECT splb, splbmc, spdlmc FROM v_cx_ywdj"), (Rows{{"01001", "手机智能机", "手机"}}));
}

TEST_F(LineViews, AMinorCategoryWithoutRowLeavesItsNameNull)
{
    // splb still joins 01 and 009, as it needs no category row; only the name does.
    ASSERT_EQ(db.exec("UPDATE spxx SET spxl = '009'"), "");
    addLine(2);
    EXPECT_EQ(db.rows("SELECT splb, splbmc FROM v_cx_ywdj"), (Rows{{"01009", "NULL"}}));
}

// Nothing keeps the pair (spdl, lbdm) of the minor categories unique; a second row of
// one pair must not show the line twice.
TEST_F(LineViews, ARepeatedMinorCategoryNamesTheLineOnce)
{
    // A plain join would return the line twice. The expected result is one row with the name that
    // was stored first.
    ASSERT_EQ(db.exec("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '重复')"), "");
    addLine(2);
    EXPECT_EQ(db.rows("SELECT splbmc FROM v_cx_ywdj"), (Rows{{"手机智能机"}}));
}

TEST_F(LineViews, AProductWithoutMajorCategoryRowIsOnlyInTheLineView)
{
    ASSERT_EQ(db.exec("UPDATE spxx SET spdl = '77'"), "");
    addLine(2);
    EXPECT_EQ(count("v_ywdj"), "1");
    EXPECT_EQ(count("v_cx_ywdj"), "0");
}

TEST_F(LineViews, PartnerCodeTablesGiveTheirNames)
{
    // khlb gets no row for 003, so that name is NULL while the line stays. The inserts without a
    // column list need tables of exactly three columns.
    ASSERT_EQ(db.exec("INSERT INTO dqdm VALUES ('001', '华东', NULL); INSERT INTO hydm VALUES ('002', '零售业', NULL);"
                      "UPDATE yhda SET dqdm = '001', hydm = '002', lbdm = '003' WHERE orderno = '零售'"),
              "");
    addLine(2);
    EXPECT_EQ(db.rows("SELECT dqmcmc, hymcmc, khlbmc FROM v_cx_ywdj"), (Rows{{"华东", "零售业", "NULL"}}));
}

TEST_F(LineViews, ACostSavedThroughTheViewChangesTheLine)
{
    addLine(2);
    // The first line in a fresh database has id 1.
    ASSERT_EQ(db.exec("UPDATE v_ywdj SET cbdj = 88.5 WHERE id = 1"), "");
    EXPECT_EQ(db.rows("SELECT cbdj FROM ywdjmx"), (Rows{{"88.5"}}));
    EXPECT_NE(db.exec("UPDATE v_ywdj SET spmc = 'x' WHERE id = 1"), "");
}

// The readers name the columns; their order is the one the report definitions select.
TEST_F(LineViews, ColumnsInTheirOrder)
{
    const std::vector<std::string> lineColumns = {
        "CKMC", "spmc", "xh", "djhm", "rq", "orderno", "jsr", "ckdm", "bz", "zy", "lx", "spdm", "sl", "dj",
        "zk", "zkdj", "qtje", "ysje", "yfje", "ywdjbz", "cbdj", "id", "qk", "qx", "fq", "kpqk", "cd", "spdl",
        "spxl", "splb", "yk", "je", "ph", "dw", "khxz", "unit", "deputy", "address", "dqdm", "hydm", "lbdm",
        "sccj", "sjch", "wxkh", "fxcj", "ywlx", "wxje", "wb2", "wb3", "wb4", "wb5", "wb6", "dycgd", "gg",
        "je1", "je2"};
    // The first 42 names, up to sccj, are shared. After them v_cx_ywdj has five names of its own
    // and puts gg before dycgd, the reverse of v_ywdj, so the tail is spelled out and not copied.
    std::vector<std::string> queryColumns(lineColumns.begin(), lineColumns.begin() + 42);
    for (const char* name : {"splbmc", "dqmcmc", "hymcmc", "khlbmc", "spdlmc", "sjch", "wxkh", "fxcj", "ywlx",
                             "wxje", "wb2", "wb3", "wb4", "wb5", "wb6", "gg", "dycgd", "je1", "je2"})
        queryColumns.push_back(name);

    const auto columnsOf = [this](const std::string& view) {
        std::vector<std::string> names;
        // Gives the columns in their defined order. A view that does not exist yields no rows, so
        // the comparison with the expected names fails.
        for (const auto& row : db.rows("SELECT name FROM pragma_table_info('" + view + "')"))
            names.push_back(row[0]);
        return names;
    };
    EXPECT_EQ(columnsOf("v_ywdj"), lineColumns);
    EXPECT_EQ(columnsOf("v_cx_ywdj"), queryColumns);
}

} // namespace
