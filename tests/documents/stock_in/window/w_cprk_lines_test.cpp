// The stock-in's lines: the rules of an edited cell, the line buttons, quick copy and the
// product picker's button.
#include "stock_in_window_fixture.h"

#include "operator_input.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

namespace {

using test::fromDepartment;
using test::putLine;
using test::StockInWindowFixture;

// Drives the stock-in window's line list through typed cells, focus events and button clicks, then
// reads the outcome from the list stores, the messages and the database. A cell is edited with
// setText, which runs the window's rules, while setItem writes to the store without them; starting
// values therefore go in by setItem and the edit under test by setText. An answer to a question
// must be queued before the click or close that asks it. Lines reach the header only as a total,
// refreshed when the list loses the focus and again when the document is saved.
class StockInLines : public StockInWindowFixture {
protected:
    // A window with one line holding `zk`, `zkdj`, `sl` and `qtje` as given.
    documents::stock_in::w_cprk& withLine(const char* zk, const char* zkdj, const char* sl, const char* qtje)
    {
        auto& w = openStockIn();
        // The new list is empty, so cb_5 has to add row 1 before the setItem calls below have a
        // row to write to.
        click(w, "cb_5");
        rt::list::ListStore& line = *w.dw_2->store();
        // Setting zkdj this way leaves dj alone, which is why the cases that start with a zkdj of
        // 12.50, 10 or 3.33 still expect a dj of 0.00.
        EXPECT_EQ(line.setItem(1, u"zk", *rt::Decimal::parse(zk)), 1);
        EXPECT_EQ(line.setItem(1, u"zkdj", *rt::Decimal::parse(zkdj)), 1);
        EXPECT_EQ(line.setItem(1, u"sl", *rt::Decimal::parse(sl)), 1);
        EXPECT_EQ(line.setItem(1, u"qtje", *rt::Decimal::parse(qtje)), 1);
        return w;
    }
    static QString item(documents::stock_in::w_cprk& w, const char16_t* column)
    {
        const rt::Value value = w.dw_2->store()->item(1, column);
        // A null cell reads as "null", so it cannot pass for an expected "0.00".
        return value.isNull() ? QStringLiteral("null") : QString::fromStdString(value.toDecimal().toString(2));
    }
};

TEST_F(StockInLines, EachEditedCellKeepsPricesAndAmountInStep)
{
    struct Case {
        const char* zk;
        const char* zkdj;
        const char* sl;
        const char* qtje;
        const char16_t* column;
        const char* typed;
        const char* dj;     // expected
        const char* zkdjAfter;
        const char* yfje;
    };
    // The amount is sl × zkdj + qtje: 3 × 12.50 + 5 = 42.50. A zk of 17 adds 17 percent between
    // the prices: P2's 40.00 gives zkdj 46.80 and 2 × 46.80 = 93.60, and a typed zkdj of 117 works
    // back to dj 100.00. A zk of 1 adds nothing, so both prices are equal.
    const Case cases[] = {
        {"1", "0", "2", "0", u"spdm", "P1", "850.00", "850.00", "1700.00"},
        {"17", "0", "2", "0", u"spdm", "P2", "40.00", "46.80", "93.60"},
        {"1", "12.50", "1", "5", u"sl", "3", "0.00", "12.50", "42.50"},
        {"17", "0", "2", "0", u"zkdj", "117", "100.00", "0.00", "234.00"},
        {"1", "0", "2", "0", u"zkdj", "117", "117.00", "0.00", "234.00"},
        {"1", "10", "2", "0", u"qtje", "5", "0.00", "10.00", "25.00"},
        {"1", "3.33", "3", "0", u"qtje", "0.01", "0.00", "3.33", "10.00"},
        // An unknown product: prices 0, the amount is the other amount.
        {"1", "9", "2", "4", u"spdm", "NONE", "0.00", "0.00", "4.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.column).toStdString() + "=" + c.typed);
        auto& w = withLine(c.zk, c.zkdj, c.sl, c.qtje);
        ASSERT_EQ(w.dw_2->setText(1, QString::fromUtf16(c.column), QString::fromLatin1(c.typed)), 1);
        EXPECT_EQ(item(w, u"yfje"), c.yfje);
        EXPECT_EQ(item(w, u"dj"), c.dj);
        // For a typed zkdj the case's zkdjAfter is only a filler; the amount shows the price was
        // taken, 2 × 117 = 234.00.
        if (QString::fromUtf16(c.column) != u"zkdj")
            EXPECT_EQ(item(w, u"zkdj"), c.zkdjAfter);
        EXPECT_TRUE(w.if_changed);
        // The edit makes the close ask whether to save. The reply 2 declines, so the next case
        // starts from the same stored data.
        ui.dialogs.answer(2);
        rt::close(&w);
    }
}

TEST_F(StockInLines, AProductFillsItsTextsAndSendsTheCursorToTheQuantity)
{
    auto& w = withLine("1", "0", "2", "0");
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P1")), 1);
    const rt::list::ListStore& line = *w.dw_2->store();
    EXPECT_EQ(line.item(1, u"spxx_spmc").toString() + line.item(1, u"spxx_xh").toString()
                  + line.item(1, u"spxx_gg").toString() + line.item(1, u"spxx_dw").toString(),
              "手机一X1黑台");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    // An unknown product is accepted as typed, not refused, but the texts of the former product
    // must go.
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("NONE")), 1);
    EXPECT_EQ(line.item(1, u"spxx_spmc").toString(), "");
}

// A serial names the product of its stored lines: of all of them when they agree, else of
// its sale lines; otherwise nothing is filled. The filled amount shows and totals.
TEST_F(StockInLines, ASerialFillsTheProductItsStoredLinesAgreeOn)
{
    // Here lx 2 marks a sale line. MIX names two products, but its single sale line settles on P2,
    // even with a quantity of -1. BOTH has two sale lines that disagree, and NOSALE disagrees
    // without a sale line to decide.
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1) VALUES"
                        " ('D1', 'P1', 1, 5, 1, '01', 'ONE'),"
                        " ('D2', 'P1', 1, 5, 1, '01', 'MIX'), ('D3', 'P2', -1, 5, 2, '01', 'MIX'),"
                        " ('D4', 'P1', 1, 5, 2, '01', 'BOTH'), ('D5', 'P2', 1, 5, 2, '01', 'BOTH'),"
                        " ('D6', 'P1', 1, 5, 1, '01', 'NOSALE'), ('D7', 'P2', 1, 5, 1, '01', 'NOSALE')"));
    struct Case {
        const char* serial;
        const char* spdm;   // "" nothing filled
    };
    // The padded " ONE " must find the same lines as "ONE", so blanks around a typed serial do not
    // count.
    const Case cases[] = {{"ONE", "P1"}, {" ONE ", "P1"}, {"MIX", "P2"}, {"BOTH", ""}, {"NOSALE", ""}, {"NEW", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        auto& w = withLine("1", "0", "2", "3");
        ASSERT_EQ(w.dw_2->setText(1, u"ywdjmx_wb1", QString::fromLatin1(c.serial)), 1);
        const rt::list::ListStore& line = *w.dw_2->store();
        EXPECT_EQ(line.item(1, u"spdm").toString(), c.spdm);
        // Filled by serial, dj takes the product's yssj1 (1170) and zkdj its yssj2 (850), whereas
        // a typed product code puts 850 in both. The amount is 2 × 850 + 3 = 1703.00.
        if (*c.spdm == 'P' && c.spdm[1] == '1') {
            EXPECT_EQ(item(w, u"dj"), "1170.00");
            EXPECT_EQ(item(w, u"zkdj"), "850.00");
            EXPECT_EQ(item(w, u"ysje"), "1703.00");
            EXPECT_EQ(item(w, u"yfje"), "1703.00");
            EXPECT_EQ(line.item(1, u"compute_3").toDecimal(), rt::Decimal(1703));
            EXPECT_EQ(w.dw_2->getColumnName(), "sl");
        } else if (*c.spdm == 0) {
            // With no product found nothing is recalculated either: the amount stays 0.00 although
            // qtje holds 3.
            EXPECT_EQ(item(w, u"yfje"), "0.00");
        }
        ui.dialogs.answer(2);
        rt::close(&w);
    }
}

TEST_F(StockInLines, AddLineNeedsANumberAndDeleteLineMarksTheDocument)
{
    auto& w = openStockIn();
    // Entering the empty list adds its first line; the empty line is no edit.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    const rt::list::ListStore& line = *w.dw_2->store();
    EXPECT_EQ(line.item(1, u"sl").toDecimal(), rt::Decimal(1));
    EXPECT_EQ(line.item(1, u"ywdjmx_lx").toInteger(), 11);
    EXPECT_EQ(line.item(1, u"ywdjmx_ckdm").toString(), "01");
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    // Only an empty list gets a line on the focus; coming back to a list that has one must not add
    // another.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);

    // A number of blanks alone counts as empty. It is put in by setItem so that the header's own
    // check of a typed number does not step in first.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("   ")), 1);
    click(w, "cb_5");
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);

    // Declining the delete question keeps the line and leaves the document unmarked; only the
    // confirmed delete below sets if_changed.
    ui.dialogs.answer(2);
    click(w, "cb_6");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.if_changed);
}

// A line 增行 adds takes the operator's warehouse where the operator has one named.
TEST_F(StockInLines, AnAddedLineTakesTheOperatorsWarehouse)
{
    struct Case {
        const char* uckmc;
        const char* warehouse;
    };
    // The warehouse code is 02 in both cases and only the name differs: without a name the code is
    // ignored and the line keeps 01.
    for (const Case& c : {Case{"", "01"}, Case{"二号仓", "02"}}) {
        SCOPED_TRACE(c.uckmc);
        common::globals().uckdm = QStringLiteral("02");
        common::globals().uckmc = QString::fromUtf8(c.uckmc);
        auto& w = openStockIn();
        test::pressButton(w.control<QWidget>(QStringLiteral("cb_5")));
        ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_ckdm").toString(), QString::fromLatin1(c.warehouse));
        closeUnsaved(w);
    }
    // The globals are shared by the whole program, so the warehouse set here is cleared again at
    // the end.
    common::globals().uckdm.clear();
    common::globals().uckmc.clear();
}

TEST_F(StockInLines, LeavingTheLinesSetsTheHeaderTotal)
{
    auto& w = openStockIn();
    putLine(w, "P1", 1, 10);
    putLine(w, "P2", 1, 2);
    // The amount is changed without touching quantity or price, so 10 + 2.50 = 12.50 shows that
    // the total adds up the stored amounts and does not recompute them.
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"yfje", *rt::Decimal::parse("2.50")), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal(), *rt::Decimal::parse("12.50"));
}

// 删行 takes the focus from the lines before it deletes: the header still shows the total
// with the deleted line, and the save stores the total of the lines it stores.
TEST_F(StockInLines, TheSavedTotalLeavesOutALineDeletedAfterTheLinesLostTheFocus)
{
    auto& w = openStockIn();
    // The save stops with a message when the header has no department.
    fromDepartment(w);
    putLine(w, "P1", 1, 10);
    putLine(w, "P2", 1, 2);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal(), rt::Decimal(12));
    // cb_6 deletes the current line, so the second one is made current first.
    ASSERT_EQ(w.dw_2->setRow(2), 1);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal(), rt::Decimal(12));
    click(w, "cb_3");
    // said() gives the messages since it was last called, joined by "|" in the order they
    // appeared.
    EXPECT_EQ(said(), "请确认是否删除当前行?|数据已保存成功!");
    // The header still held 12 before the save; the stored 10.00 is the sum of the one line left.
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je) FROM ywdj")), "10.00");
}

TEST_F(StockInLines, QuickCopyAppendsTheLineSerialIncluded)
{
    auto& w = openStockIn();
    click(w, "cb_17");
    EXPECT_EQ(said(), "你还未选择当前记录行");
    putLine(w, "P1", 1, 10, "S1");
    putLine(w, "P2", 2, 20, "S2");
    fromDepartment(w);
    saveUnchanged(w);
    // The fresh line becomes the current one, and a line without data is refused as a source for
    // copies.
    click(w, "cb_5");
    click(w, "cb_17");
    EXPECT_EQ(said(), "当前记录行还未输入数据");

    EXPECT_EQ(w.dw_2->setRow(2), 1);
    // The handler must be in place before cb_17 is clicked, because the modal window is opened and
    // closed within that click.
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& copies) {
        copies.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("3"));
        click(copies, "cb_1");
    });
    click(w, "cb_17");
    // The three copies go to the end of the list, behind the empty third line, not next to their
    // source, and the source stays current.
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), "S1,S2,,S2,S2,S2");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,P2,,P2,P2,P2");
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_TRUE(w.if_changed);
}

TEST_F(StockInLines, ProductPickerFirstAddsALine)
{
    auto& w = openStockIn();
    // On an empty list the picker's button adds a line first. As with the focus, an empty line
    // alone is no edit.
    click(w, "cb_14");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
}

} // namespace
