// The stock alarm: the stock rows at or beyond their product's limits, under the company's
// heading, with the total of the quantities listed.
#include "report_fixture.h"

#include "ui/unit_geometry.h"

namespace {

class StockAlarm : public test::ReportFixture {};

TEST_F(StockAlarm, ListsTheRowsAtOrBeyondTheLimits)
{
    exec(QStringLiteral(
        "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '门店');"
        "INSERT INTO spxx (spdm, spmc, orderno, kcsx, kcxx) VALUES ('L', '限机', 'm1', 10, 2), ('Z', '零机', 'm1', 0, 0),"
        " ('N', '空机', 'm1', NULL, NULL);"
        "UPDATE spxx SET kcsx = NULL, kcxx = NULL WHERE spdm IN ('A', 'B');"
        "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('01', 'L', 10), ('02', 'L', 2), ('01', 'Z', 0), ('02', 'Z', -1),"
        " ('01', 'N', 99), ('01', 'A', 5);"
        "INSERT INTO spkc (ckdm, spdm, sl) SELECT '02', 'N', -5;"
        "INSERT INTO spxx (spdm, spmc, orderno, kcsx, kcxx) VALUES ('M', '中机', 'm1', 10, 2);"
        "INSERT INTO spkc (ckdm, spdm, sl) VALUES ('01', 'M', 5);"));
    rt::Window& w = open(QStringLiteral("w_kcbj"));
    EXPECT_EQ(w.title(), QStringLiteral("库存报警"));
    QStringList listed = shown(w, "spkc_spdm").split(u',');
    listed.sort();
    EXPECT_EQ(listed.join(u','), QStringLiteral("L,L,Z,Z"));
    EXPECT_EQ(evaluated(w, "compute_1"), QStringLiteral("11.000"));
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[库存报警]"));
}

TEST_F(StockAlarm, AnEmptyCompanyNameLeavesTheBracketAlone)
{
    common::globals().ugsmc.clear();
    rt::Window& w = open(QStringLiteral("w_kcbj"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("[库存报警]"));
}

// The alarm's band lies lower and narrower than the other reports'; the list starts below it
// and ends 180 above the window's bottom, counted from the band's top.
TEST_F(StockAlarm, TheListFollowsTheWindowBelowItsOwnBand)
{
    rt::Window& w = open(QStringLiteral("w_kcbj"));
    const auto place = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    EXPECT_EQ(place("gb_1"), (rt::UnitRect{59, 60, 3346, 300}));
    EXPECT_EQ(place("cb_1"), (rt::UnitRect{2144, 164, 352, 96}));
    EXPECT_EQ(place("cb_3"), (rt::UnitRect{2843, 164, 352, 96}));
    w.setSize(3543, 2220);
    const rt::UnitRect list = place("dw_1");
    EXPECT_EQ(list.x, 50);
    EXPECT_EQ(list.y, 380);
    EXPECT_EQ(list.width, 3543 - 130);
    EXPECT_EQ(list.height, 2220 - 540);
}

} // namespace
