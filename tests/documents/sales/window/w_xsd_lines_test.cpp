// The lines of the sales window: the Enter walk, adding and deleting lines, the total taken
// when the lines lose the focus, quick copy, and the tool buttons.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QTest>

namespace {

using test::number;
using test::putLine;
using test::SalesWindowFixture;
using test::sellTo;

// The walk tests set a cell, fire Enter and compare the cell reached as one string, so a wrong row
// and a wrong column both show up in the same check.
class SalesLines : public SalesWindowFixture {
protected:
    // Fires the key_enter event on dw_2 directly, so the window needs neither to be shown nor to
    // have the focus. The cell is set first because the walk starts from the current row and
    // column.
    static void enter(documents::sales::w_xsd& w, int row, const char* column)
    {
        EXPECT_EQ(w.dw_2->setRow(row), 1);
        EXPECT_EQ(w.dw_2->setColumn(QString::fromLatin1(column)), 1);
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    }
    // Row and column name joined by a colon, for example "2:sl".
    static QString at(documents::sales::w_xsd& w)
    {
        return QString::number(w.dw_2->getRow()) + QLatin1Char(':') + w.dw_2->getColumnName();
    }
};

TEST_F(SalesLines, EnterWalksDownTheSerialsAndAcrossTheFirstColumns)
{
    auto& w = openSale();
    for (int i = 0; i < 3; ++i)
        putLine(w, "P1", 1, 100);
    // Each case sets its own starting cell, so none depends on where the one before it ended.
    const struct {
        int row;
        const char* column;
        const char* after;
    } plain[] = {
        {1, "ywdjmx_wb1", "2:ywdjmx_wb1"},
        {3, "ywdjmx_wb1", "3:ywdjmx_wb1"},   // the last line: nothing moves, no line is added
        {2, "spdm", "2:sl"},
        {2, "sl", "2:sl"},                   // dj is not shown in the plain layout
        {2, "zkdj", "2:qtje"},
        {2, "bz", "2:bz"},
        {2, "ywdjmx_ckdm", "2:ywdjmx_ckdm"},
    };
    for (const auto& c : plain) {
        enter(w, c.row, c.column);
        EXPECT_EQ(at(w), QString::fromLatin1(c.after)) << c.row << " " << c.column;
    }
    // Three lines went in and three remain, so Enter on the last serial did not append one.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);
}

// The key itself: Enter in the serial column goes down to the next serial, not on as Tab.
TEST_F(SalesLines, TheEnterKeyWalksDownTheSerials)
{
    auto& w = openSale();
    for (int i = 0; i < 3; ++i)
        putLine(w, "P1", 1, 100);
    // A key press goes to the widget with the focus, so the window has to be shown and active
    // before dw_2 can take it. The assertion stops the test here rather than sending keys to no
    // widget.
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    w.dw_2->setFocus();
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setColumn(u"ywdjmx_wb1"), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(at(w), "2:ywdjmx_wb1");
    // From row 2 the first Return reaches row 3 and the second stays there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(at(w), "3:ywdjmx_wb1");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);
}

TEST_F(SalesLines, EnterInTheTaxInclusiveLayoutReachesTheNetPrice)
{
    // Loading this sale gives the layout that shows dj, so Enter in sl moves on to dj where the
    // plain layout stays in sl.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk) VALUES ('XS1', '2014-04-11 00:00:00', 2, 'K1', 'op1', '普通票');"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('XS1', 'P1', 1, 2, '01')"));
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS1"));
    ASSERT_EQ(w.dw_2->dataObject(), "d_xsdmx_hs");
    enter(w, 1, "sl");
    EXPECT_EQ(at(w), "1:dj");
}

TEST_F(SalesLines, AddLineNeedsANumberAndDeleteLineAsksFirst)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    putLine(w, "P2", 1, 50);
    sellTo(w, "K1");
    // Starts the button checks from a saved sale, so that if_changed further down tells only of
    // what the buttons did.
    saveUnchanged(w);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    // The current row is 1, yet the new line goes to the end: two lines become three and the
    // cursor lands in the serial column of row 3.
    click(w, "cb_5");
    EXPECT_EQ(at(w), "3:ywdjmx_wb1");

    // Written straight into the store, past the header entry. A number of blanks only counts as
    // empty.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("   ")), 1);
    click(w, "cb_5");
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);

    // Neither an added line nor a refused one is an edit.
    ASSERT_FALSE(w.if_changed);
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    // Answers are queued before the click, since the question comes up while the click is handled.
    // 2 declines and leaves the line and the flag alone; 1 further down confirms.
    ui.dialogs.answer(2);
    click(w, "cb_6");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);
    EXPECT_FALSE(w.if_changed);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    // Both questions come back together because said() was not called between the two clicks.
    EXPECT_EQ(said(), "请确认是否删除当前行?|请确认是否删除当前行?");
    // P2 in row 2 is gone; the empty entry after the comma is the blank line added before.
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(SalesLines, LeavingTheLinesBringsTheTotalInLine)
{
    // Stored with the total of its first line only: 100.00 of 150.00.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je) VALUES ('XS1', '2014-04-11 00:00:00', 2, 'K1', 'op1', 100);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES"
                        " ('XS1', 'P1', 1, 100, 100, 2, '01'), ('XS1', 'P2', 1, 50, 50, 2, '01')"));
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS1"));
    // The stale total has to survive loading, otherwise losing the focus would have nothing to
    // correct.
    ASSERT_EQ(w.dw_1->store()->item(1, u"je").toDecimal().toString(), "100.00");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal().toString(), "150.00");
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);

    // With the total now matching the lines, losing the focus again must raise no flag, or merely
    // leaving the lines would count as an edit.
    saveUnchanged(w);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
}

TEST_F(SalesLines, QuickCopyAppendsCopiesOfTheCurrentLineStoredAsNewLines)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100, "SN1");
    putLine(w, "P2", 1, 50, "SN2");
    putLine(w, "P2", 2, 50);
    sellTo(w, "K1");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");

    // The line to copy is the one without a serial, with quantity 2.
    EXPECT_EQ(w.dw_2->setRow(3), 1);
    // Registered before the click, because the dialog is modal and has to be filled in and
    // confirmed while the click is still running.
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& dialog) {
        dialog.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("4"));
        click(dialog, "cb_1");
    });
    click(w, "cb_15");
    // Three lines and four copies make seven, and the current row stays on the source line.
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,P2,P2,P2,P2,P2,P2");
    EXPECT_EQ(shown(w, "sl", "dw_2"), "1.000,1.000,2.000,2.000,2.000,2.000,2.000");
    EXPECT_EQ(w.dw_2->getRow(), 3);
    EXPECT_TRUE(w.if_changed);

    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // P2 has SN2's line, the source and four copies, so 6 ids; the quantities are 1 + 5 × 2 = 11.
    // A copy sharing its source's id would lower the first number.
    EXPECT_EQ(text(QStringLiteral("SELECT count(DISTINCT id) || '/' || sum(sl) FROM ywdjmx WHERE spdm = 'P2'")), "6/11");
}

TEST_F(SalesLines, QuickCopyNeedsAFilledCurrentLine)
{
    auto& w = openSale();
    click(w, "cb_15");   // the empty first line
    EXPECT_EQ(said(), "当前记录行还未输入数据");
    // Removes the only line, so there is no current row at all, which is told differently from a
    // blank one.
    w.dw_2->store()->deleteRow(1);
    click(w, "cb_15");
    EXPECT_EQ(said(), "你还未选择当前记录行");
}

TEST_F(SalesLines, SalesQueryNeedsItsRight)
{
    auto& w = openSale();
    click(w, "cb_8");
    EXPECT_EQ(said(), "你没有 销售查询  的权限!");
    EXPECT_EQ(ui.dialogs.messages().back().title, "请注意:");
}

TEST_F(SalesLines, PrintingAnEditedSaleAsksForTheSaveFirst)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    click(w, "cb_7");
    click(w, "cb_16");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?|当前记录已修改,请先保存?");
    // Neither button got as far as opening the preview.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

} // namespace
