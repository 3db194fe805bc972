// The material-issue view: opened by number, locked but for its lines, print and exit, its
// own line rules, the lines' total, and a close that never asks.
#include "documents/material_issue/view/register_material_issue_view_windows.h"
#include "documents/material_issue/view/w_ylly_v.h"

#include "tests/documents/material_issue/window/material_issue_fixture.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "sideways_offsets.h"

#include <QApplication>
#include <QTest>

namespace {

using documents::material_issue::w_ylly_v;

// LY_140410001 stored: one line of P1 × 3 at 7.00, its total 21, without a receipt row.
class MaterialIssueView : public test::MaterialIssueFixture {
protected:
    void SetUp() override
    {
        MaterialIssueFixture::SetUp();
        documents::material_issue::registerMaterialIssueViewWindows(rt::windowClasses(), test::documentClock());
        storeIssue("LY_140410001", "2014-04-10");
    }

    w_ylly_v& openView(const QString& number)
    {
        rt::message().stringParm = number;
        return openAs<w_ylly_v>("w_ylly_v");
    }

    static QString money(w_ylly_v& w, int row, const char16_t* column)
    {
        const rt::Value value = w.dw_2->store()->item(row, column);
        return value.isNull() ? QStringLiteral("null") : QString::fromStdString(value.toDecimal().toString(2));
    }
};

// Following the load to its last line leaves the lines' left edge, 行号 first, in sight.
TEST_F(MaterialIssueView, TheLinesOpenOnTheLastLineWithTheirLeftEdgeInSight)
{
    auto& w = openView(QStringLiteral("LY_140410001"));
    w.widget()->window()->show();
    QApplication::processEvents();
    const test::SidewaysOffsets offsets = test::sidewaysOffsets(*w.dw_2);
    EXPECT_EQ(offsets.rows, 0);
    EXPECT_EQ(offsets.headings, 0);
    EXPECT_EQ(w.dw_2->getRow(), w.dw_2->store()->rowCount());
}

TEST_F(MaterialIssueView, AStoredIssueOpensLockedWithOnlyPrintAndExitToPress)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES"
                        " ('LY_140410001', 'P2', 1, 80, 80, 44, '01')"));
    auto& w = openView(QStringLiteral("LY_140410001"));
    EXPECT_EQ(w.title(), "原料领用");
    EXPECT_EQ(test::number(w), "LY_140410001");
    EXPECT_FALSE(w.dw_1->isEnabled());
    EXPECT_FALSE(w.if_add);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(cell(w, 1, u"spxx_spmc"), "手机一");
    // The list follows the load to its last line.
    EXPECT_EQ(w.dw_2->getRow(), 2);
    // No receipt row stored: exactly one blank one.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    for (const char* name : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_8", "cb_9", "cb_10", "cb_11", "cb_12",
                             "cb_13", "cb_14"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"cb_7", "cb_4"})
        EXPECT_TRUE(w.control(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"cb_17", "cb_18"})
        EXPECT_EQ(w.control(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"dw_3", "dw_4", "cb_15", "cb_16", "st_1", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
    for (const char* name : {"cbx_1", "cbx_2"}) {
        QWidget* box = w.control(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->isVisibleTo(w.widget())) << name;
    }

    // Printing and editing lines enable nothing.
    ASSERT_EQ(type(w, 1, u"sl", "2"), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    click(w, "cb_7");
    EXPECT_FALSE(w.dw_1->isEnabled());
    EXPECT_FALSE(w.control(QStringLiteral("cb_3"))->isEnabled());

    // Closing after the edit asks nothing and stores nothing.
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(sl, ',') FROM ywdjmx")), "3,1");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je) FROM ywdj")), "21.00");
}

TEST_F(MaterialIssueView, StoredReceiptRowsAreShownWithoutABlankOne)
{
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, xjdjhm) VALUES ('LY_140410001', '2014-04-10', 2, 10, 'SK1'),"
                        " ('LY_140410001', '2014-04-10', 2, 11, 'SK2')"));
    auto& w = openView(QStringLiteral("LY_140410001"));
    EXPECT_EQ(w.dw_3->store()->rowCount(), 2);
}

// A number that finds no header shows a new issue of the working day, numbered as the issue
// window numbers it; nothing is stored.
TEST_F(MaterialIssueView, AnUnknownNumberShowsANewIssueOfTheWorkingDay)
{
    storeIssue("LY_140411001", "2014-04-11");
    storeIssue("LY_140411003", "2014-04-11");
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金')"));
    auto& w = openView(QStringLiteral("LY_NONE"));
    const rt::list::ListStore& h = *w.dw_1->store();
    EXPECT_EQ(test::number(w), "LY_140411004");
    const QDateTime day(QDate(2014, 4, 11), QTime(0, 0));
    EXPECT_EQ(h.item(1, u"rq").toDateTime(), day);
    EXPECT_EQ(h.item(1, u"qx").toDateTime(), day);
    EXPECT_EQ(h.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(h.item(1, u"orderno").toString(), "zzsys");
    EXPECT_EQ(h.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(h.item(1, u"lx").toInteger(), 44);
    EXPECT_EQ(h.item(1, u"qk").toString(), "现款销售");
    EXPECT_EQ(h.item(1, u"kpqk").toString(), "收据");
    EXPECT_TRUE(h.item(1, u"je").toDecimal().isZero());
    EXPECT_FALSE(w.dw_1->isEnabled());
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    ASSERT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.dw_3->store()->item(1, u"zh").isNull());

    // Entering the empty lines gives one blank line, once, the product code current.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
    EXPECT_EQ(money(w, 1, u"sl"), "1.00");
    EXPECT_EQ(money(w, 1, u"zk"), "1.00");
    for (const char16_t* price : {u"dj", u"zkdj", u"qtje", u"ysje", u"yfje", u"cbdj"})
        EXPECT_EQ(money(w, 1, price), "0.00");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_lx"), "44");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_ckdm"), "01");

    ASSERT_EQ(type(w, 1, u"spdm", "P1"), 1);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(storedCount(), "3/3/0");
}

// The header cannot be given a number in the view: the line it refuses is refused once.
TEST_F(MaterialIssueView, ANumberOfBlanksRefusesTheFirstLineOnce)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, orderno, je) VALUES ('   ', '2014-04-10', 44, '01', 'zzsys', 0)"));
    auto& w = openView(QStringLiteral("   "));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// The line rules, one edit on a fresh line each: quantity 1, other amount 0 and the rate the
// case gives (none for an empty one), as a line saved with that rate keeps it.
TEST_F(MaterialIssueView, AnEditedLineFollowsThePriceRules)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, yssj1, yssj2) VALUES"
                        " ('P3', '手机三', 'X3', '红', '台', 'zzsys', 117, 90)"));
    const struct {
        const char* zk;
        std::vector<std::pair<const char16_t*, const char*>> typed;  // in this order
        const char* zkdj;
        const char* dj;
        const char* ysje;
    } cases[] = {
        {"1", {{u"spdm", "P1"}}, "150.00", "150.00", "150.00"},
        {"17", {{u"spdm", "P3"}}, "117.00", "100.00", "117.00"},
        {"17", {{u"zkdj", "101.00"}}, "101.00", "86.32", "101.00"},
        {"1", {{u"zkdj", "101.00"}}, "101.00", "101.00", "101.00"},
        {"1", {{u"zkdj", "10.00"}, {u"sl", "0.333"}, {u"qtje", "1.00"}}, "10.00", "10.00", "4.33"},
        {"1", {{u"zkdj", "10.00"}, {u"sl", "2"}, {u"qtje", "0.5"}}, "10.00", "10.00", "20.50"},
        // 50.00 × 3 + 1.50 whichever is typed last.
        {"1", {{u"zkdj", "50.00"}, {u"sl", "3"}, {u"qtje", "1.50"}}, "50.00", "50.00", "151.50"},
        {"1", {{u"qtje", "1.50"}, {u"zkdj", "50.00"}, {u"sl", "3"}}, "50.00", "50.00", "151.50"},
        {"1", {{u"sl", "3"}, {u"qtje", "1.50"}, {u"zkdj", "50.00"}}, "50.00", "50.00", "151.50"},
        // A line stored without a rate keeps the price as its net price.
        {"", {{u"spdm", "P3"}}, "117.00", "117.00", "117.00"},
        {"", {{u"zkdj", "101.00"}}, "101.00", "101.00", "101.00"},
        // A code spxx does not hold: prices of 0, the amount its other amount.
        {"1", {{u"qtje", "2.50"}, {u"spdm", "NONE"}}, "0.00", "0.00", "2.50"},
    };
    auto& w = openView(QStringLiteral("LY_140410001"));
    for (const auto& c : cases) {
        const int row = w.dw_2->store()->insertRow(0);
        EXPECT_EQ(w.dw_2->store()->setItem(row, u"zk", *c.zk ? rt::Value(*rt::Decimal::parse(c.zk)) : rt::Value()), 1);
        for (const auto& [column, text] : c.typed)
            ASSERT_EQ(type(w, row, column, text), 1);
        const std::string at = "case " + std::to_string(row - 1);
        EXPECT_EQ(money(w, row, u"zkdj"), c.zkdj) << at;
        EXPECT_EQ(money(w, row, u"dj"), c.dj) << at;
        EXPECT_EQ(money(w, row, u"ysje"), c.ysje) << at;
    }
    // The product fills the line and moves the cursor to the quantity.
    EXPECT_EQ(money(w, 2, u"cbdj"), "117.00");
    EXPECT_EQ(cell(w, 2, u"spxx_spmc") + cell(w, 2, u"spxx_xh") + cell(w, 2, u"spxx_gg") + cell(w, 2, u"spxx_dw"),
              "手机一X1黑台");
    const int unknown = w.dw_2->store()->rowCount();
    EXPECT_EQ(money(w, unknown, u"cbdj"), "0.00");
    EXPECT_EQ(cell(w, unknown, u"spxx_spmc") + cell(w, unknown, u"spxx_xh"), "");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    EXPECT_TRUE(w.if_changed);
}

// A serial is taken as typed: one that the issue window would find on a stored line of P2
// leaves line 1 with its P1, without a message.
TEST_F(MaterialIssueView, ANameEmptiesTheModelAndOtherColumnsOnlyMarkTheChange)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm, wb1) VALUES"
                        " ('LY_140410001', 'P2', 1, 80, 80, 44, '01', '358000000000001')"));
    auto& w = openView(QStringLiteral("LY_140410001"));
    const std::vector<const char16_t*> columns = {u"spdm",      u"sl",      u"zkdj",    u"dj",        u"qtje",
                                                  u"ysje",      u"cbdj",    u"spxx_spmc", u"spxx_xh", u"spxx_gg",
                                                  u"spxx_dw",   u"bz",      u"ywdjmx_ckdm", u"ywdjmx_wb1"};
    // Every column but `edited`, as the line holds it.
    const auto others = [&](const char16_t* edited) {
        QStringList all;
        for (const char16_t* column : columns)
            if (QStringView(column) != QStringView(edited))
                all.append(cell(w, 1, column));
        return all;
    };
    for (const auto& [column, text] : std::initializer_list<std::pair<const char16_t*, const char*>>{
             {u"ywdjmx_wb1", "358000000000001"}, {u"bz", "备"}}) {
        w.loadDocument(QStringLiteral("LY_140410001"));   // the stored line again, unchanged
        ASSERT_FALSE(w.if_changed);
        const QStringList before = others(column);
        ASSERT_EQ(type(w, 1, column, text), 1) << QString::fromUtf16(column).toStdString();
        EXPECT_TRUE(w.if_changed);
        EXPECT_EQ(others(column), before) << QString::fromUtf16(column).toStdString();
    }
    EXPECT_EQ(said(), "");
    ASSERT_EQ(type(w, 1, u"spxx_spmc", "改名"), 1);
    EXPECT_EQ(cell(w, 1, u"spxx_xh"), "");
    EXPECT_EQ(cell(w, 1, u"spxx_gg"), "黑");
    EXPECT_EQ(money(w, 1, u"ysje"), "21.00");
}

// Leaving the lines carries a total that differs into the header and marks the view changed,
// so that its print is refused from then on; the receipt part is not marked.
TEST_F(MaterialIssueView, LeavingTheLinesTakesTheirTotalAndMarksTheViewChanged)
{
    exec(QStringLiteral("UPDATE ywdj SET je = 99"));
    auto& w = openView(QStringLiteral("LY_140410001"));
    EXPECT_FALSE(w.if_changed);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(w, u"je"), "21.00");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
}

TEST_F(MaterialIssueView, LeavingLinesThatAgreeWithTheTotalChangesNothing)
{
    auto& w = openView(QStringLiteral("LY_140410001"));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_FALSE(w.if_changed);
    rt::close(&w);
    // An empty list leaves the header's total as it is.
    auto& unknown = openView(QStringLiteral("LY_NONE"));
    EXPECT_EQ(unknown.dw_1->store()->setItem(1, u"je", rt::Decimal(5)), 1);
    unknown.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(unknown, u"je"), "5.00");
    EXPECT_FALSE(unknown.if_changed);
}

// Enter in the lines moves on as Tab does: from the serial to the product code of the same
// line, where the issue window would walk down to the next line's serial.
TEST_F(MaterialIssueView, EnterInTheLinesMovesOnAsTab)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES"
                        " ('LY_140410001', 'P2', 1, 80, 80, 44, '01')"));
    auto& w = openView(QStringLiteral("LY_140410001"));
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    w.dw_2->setFocus();
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setColumn(u"ywdjmx_wb1"), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.dw_2->getRow(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
}

// The header is disabled, so the window opens with the focus in the lines: on a number that
// finds nothing, that gives the new issue its first line at once.
TEST_F(MaterialIssueView, AnUnknownNumberOpensWithTheFocusInANewFirstLine)
{
    auto& w = openView(QStringLiteral("LY_NONE"));
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(w.dw_2 == QApplication::focusWidget() || w.dw_2->isAncestorOf(QApplication::focusWidget()));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
}

TEST_F(MaterialIssueView, TheLinesFollowTheWindowsSize)
{
    auto& w = openView(QStringLiteral("LY_140410001"));
    w.setSize(3817, 2500);
    EXPECT_EQ(rt::layout::geometry(w.control(QStringLiteral("gb_2"))), (rt::UnitRect{59, 948, 3687, 1446}));
    EXPECT_EQ(rt::layout::geometry(w.dw_2), (rt::UnitRect{87, 1140, 3597, 1200}));
    // From gb_1's x (32), not its y: 2000 − 32 − 772 − 250.
    w.setSize(3817, 2000);
    EXPECT_EQ(rt::layout::geometry(w.control(QStringLiteral("gb_2"))).height, 946);
    // Nothing else follows the size.
    EXPECT_EQ(rt::layout::geometry(w.control(QStringLiteral("gb_1"))), (rt::UnitRect{32, 152, 3730, 772}));
}

} // namespace
