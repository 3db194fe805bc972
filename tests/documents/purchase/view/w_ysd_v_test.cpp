// The purchase receipt view w_ysd_v: a stored receipt shown by its number in locked lists, the
// stand-in header of a number it cannot find, the supplier button on screen only, closing
// without a question and the print through the common preview; and the commands behind its
// disabled buttons, run as the window's own scripts run them (click triggers the event): the look-up and 单据修改,
// 增加 and the save with its "JHFK" payment numbers, 删除 and 进货查询.
#include "documents/purchase/view/w_ysd_v.h"

#include "tests/documents/purchase/window/purchase_window_fixture.h"
#include "tests/documents/support/document_printing.h"
#include "tests/runtime/list/views/cell_typing.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "widgets/command_button.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

namespace {

using documents::purchase::w_ysd_v;
using test::number;

// A stored receipt of four lines of P1 and two payments, dated 2014-04-01, and one of one
// line without payment, dated 2014-04-02; the operator works on 2014-04-11.
class PurchaseView : public test::PurchaseWindowFixture {
protected:
    void SetUp() override
    {
        PurchaseWindowFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('G2', '南方通讯');"
            "INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, ckdm, kpqk, je, yk) VALUES"
            " ('JH20140401001', 1, '2014-04-01 00:00:00', 'G1', 'op1', '01', '收据', 406, 256),"
            " ('JH20140402001', 1, '2014-04-02 00:00:00', 'G2', 'op1', '01', '收据', 100, 100);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, yfje, lx, ckdm, wb1) VALUES"
            " ('JH20140401001', 'P1', 1, 100, 1, 100, 0, 100, 1, '01', 'S1'),"
            " ('JH20140401001', 'P1', 1, 101, 1, 101, 0, 101, 1, '01', 'S2'),"
            " ('JH20140401001', 'P1', 1, 102, 1, 102, 0, 102, 1, '01', 'S3'),"
            " ('JH20140401001', 'P1', 1, 103, 1, 103, 0, 103, 1, '01', 'S4'),"
            " ('JH20140402001', 'P2', 2, 50, 1, 50, 0, 100, 1, '01', NULL);"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
            " ('JFK20140401001', 'JH20140401001', '2014-04-01', 'G1', '1-现金', 100, 0, 1),"
            " ('JFK20140402001', 'JH20140401001', '2014-04-02', 'G1', '1-现金', 50, 0, 1)"));
    }

    // The view shown and active, as the operator has it on screen.
    static bool showActive(w_ysd_v& v)
    {
        QWidget* shown = v.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        const bool exposed = QTest::qWaitForWindowExposed(shown);
        QApplication::processEvents();
        return exposed;
    }

    // A real click in the middle of a header field; the widget under it, or none.
    static QWidget* clickField(w_ysd_v& v, const char16_t* column)
    {
        const QPoint middle = v.dw_1->objectRect(1, QStringView(column)).center();
        QWidget* under = v.dw_1->childAt(middle);
        if (!under)
            return nullptr;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(v.dw_1, middle));
        QApplication::processEvents();
        return under;
    }

    w_ysd_v& view(const QString& djhm)
    {
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_ysd_v"), djhm), 1);
        auto* shown = rt::findWindow<w_ysd_v>(QStringLiteral("w_ysd_v"));
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    static bool enabled(w_ysd_v& v, const char* button)
    {
        return v.control<rt::widgets::CommandButton>(QString::fromLatin1(button))->isEnabled();
    }

    // The pick list hands back `answer`.
    void picks(const char* answer)
    {
        ui.modal.whenOpened(QStringLiteral("w_sel_ysd"), [answer](rt::Window& picker) {
            rt::closeWithReturn(&picker, QString::fromLatin1(answer));
        });
    }

    static bool locked(w_ysd_v& v)
    {
        return v.dw_1->isReadOnly() && v.dw_2->isReadOnly() && v.dw_3->isReadOnly();
    }
};

TEST_F(PurchaseView, AStoredReceiptShowsEveryLineAndPaymentReadOnly)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    EXPECT_EQ(v.title(), QStringLiteral("进货单查看"));
    EXPECT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G1");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 4);
    EXPECT_EQ(v.dw_2->getRow(), 4);   // the lines follow the load to the last
    EXPECT_EQ(v.dw_3->store()->rowCount(), 2);
    for (rt::list::ListControl* list : {v.dw_1, static_cast<rt::list::ListControl*>(v.dw_2), v.dw_3})
        EXPECT_TRUE(list->isReadOnly()) << list->objectName().toStdString();
    for (const char* button : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_8", "cb_9"})
        EXPECT_FALSE(enabled(v, button)) << button;
    EXPECT_TRUE(enabled(v, "cb_7") && enabled(v, "cb_4"));
    EXPECT_EQ(v.control<rt::widgets::CommandButton>(QStringLiteral("cb_8"))->text(), QStringLiteral("进货查询"));
    EXPECT_FALSE(v.control<QWidget>(QStringLiteral("st_xy"))->isVisible());
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// The view carries the line rules of a list that takes typing, though it never unlocks its
// lines: unlocked here, a product typed prices its line from the purchase price and the
// line's rate, and a quantity or an other amount recomputes the amount payable.
TEST_F(PurchaseView, UnlockedLinesArePricedAsTheOperatorTypes)
{
    exec(QStringLiteral("UPDATE ywdjmx SET zk = 0.9, qtje = 5 WHERE djhm = 'JH20140402001'"));
    auto& v = view(QStringLiteral("JH20140402001"));
    ASSERT_TRUE(showActive(v));
    v.dw_2->setReadOnly(false);
    const auto typed = [&](const char16_t* column, const char* text) {
        rt::list::test::typeIntoCell(*v.dw_2, 1, column, QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto line = [&] {
        QStringList values;
        for (const char16_t* column : {u"dj", u"zkdj", u"spxx_spmc", u"sl", u"qtje", u"yfje"})
            values.append(v.dw_2->store()->item(1, column).toString());
        return values.join(u'|').toStdString();
    };
    typed(u"spdm", "P1");
    EXPECT_EQ(line(), "117.00|105.30|手机一|2.000|5.00|215.60");   // 117 × 0.9; 105.30 × 2 + 5
    EXPECT_TRUE(v.if_changed);
    typed(u"sl", "3");
    EXPECT_EQ(line(), "117.00|105.30|手机一|3.000|5.00|320.90");
    typed(u"qtje", "2");
    EXPECT_EQ(line(), "117.00|105.30|手机一|3.000|2.00|317.90");
    typed(u"zkdj", "100");   // the price has no rule of its own
    EXPECT_EQ(line(), "117.00|100.00|手机一|3.000|2.00|317.90");
    // A product the drop-down still lists and the table no longer holds: price 0, no name,
    // the other amount alone.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF; DELETE FROM spxx WHERE spdm = 'P2'"));
    typed(u"spdm", "P2");
    EXPECT_EQ(line(), "0.00|0.00||3.000|2.00|2.00");
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// The header as the operator sees it: the whole form without a scroll bar, and its drop-downs
// alike, none greyed, none opening at a click or changing at a key.
TEST_F(PurchaseView, TheHeaderShowsWholeWithItsDropDownsAlike)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    ASSERT_TRUE(showActive(v));
    for (QScrollBar* bar : v.dw_1->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible() && bar->orientation() == Qt::Vertical);
    for (const char16_t* column : {u"orderno", u"jsr", u"kpqk", u"qk"}) {
        SCOPED_TRACE(QString::fromUtf16(column).toStdString());
        const QString before = v.dw_1->store()->item(1, QStringView(column)).toString();
        QWidget* under = clickField(v, column);
        QComboBox* box = nullptr;
        for (QWidget* w = under; w && !box; w = w->parentWidget())
            box = qobject_cast<QComboBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->view()->isVisible());
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(v.dw_1->store()->item(1, QStringView(column)).toString(), before);
    }
}

// A click on a read-only field reaches the list as on any field: a drop-down's, as an edit's,
// becomes the current one, its list still shut; also once the shown header is locked again, as
// a view locks each receipt it loads.
TEST_F(PurchaseView, AClickOnAReadOnlyDropDownMakesItsFieldCurrent)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    ASSERT_TRUE(showActive(v));
    v.dw_1->setReadOnly(true);
    QApplication::processEvents();
    int clicks = 0;
    v.on(QStringLiteral("dw_1"), QStringLiteral("clicked"), [&clicks] { ++clicks; });
    for (const char16_t* column : {u"jsr", u"djhm", u"kpqk", u"bz", u"qk"}) {
        const int before = clicks;
        SCOPED_TRACE(QString::fromUtf16(column).toStdString());
        ASSERT_NE(clickField(v, column), nullptr);
        EXPECT_EQ(v.dw_1->getColumnName(), QString::fromUtf16(column));
        EXPECT_EQ(clicks, before + 1);
        for (QComboBox* box : v.dw_1->findChildren<QComboBox*>())
            EXPECT_FALSE(box->view()->isVisible());
    }
}

TEST_F(PurchaseView, AnUnknownNumberShowsTheDaysUnpaddedNumber)
{
    auto& v = view(QStringLiteral("JH20990101001"));
    ASSERT_EQ(v.dw_1->store()->rowCount(), 1);
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "JH201404111");
    EXPECT_EQ(v.dw_1->store()->item(1, u"rq").toDateTime(), QDateTime(QDate(2014, 4, 11), QTime(0, 0)));
    // Only the date and the number are set: the rest keeps the header's initial values, and
    // the due date has none.
    const rt::list::ListStore& header = *v.dw_1->store();
    EXPECT_TRUE(header.item(1, u"qx").isNull()) << header.item(1, u"qx").toString().toStdString();
    EXPECT_EQ(header.item(1, u"lx").toString() + '|' + header.item(1, u"qk").toString() + '|'
                  + header.item(1, u"kpqk").toString() + '|' + header.item(1, u"je").toString(),
              QStringLiteral("1|应付款|收据|0.00"));
    EXPECT_EQ(v.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(v.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(locked(v));
    // The empty lines take one blank line on their first focus, the cursor on the product,
    // and no more on the next; the blank line is no edit.
    for (int focus = 0; focus < 2; ++focus)
        v.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(v.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(v.dw_2->getColumnName(), "spdm");
    EXPECT_FALSE(v.if_changed);
    EXPECT_EQ(storedCount(), "2/5/2");
}

// A sale under the number is shown as a receipt is: its header, its lines and its receipt
// row, locked; closing asks nothing and leaves it as stored.
TEST_F(PurchaseView, ADocumentOfAnotherKindUnderTheNumberIsShown)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, ckdm, kpqk, je) VALUES"
                        " ('XS20140405001', 2, '2014-04-05 00:00:00', 'G2', 'op1', '01', '收据', 80);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, ysje, lx, ckdm) VALUES"
                        " ('XS20140405001', 'P2', 2, 40, 0, 80, 2, '01');"
                        "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
                        " ('XSK20140405001', 'XS20140405001', '2014-04-05', 'G2', '1-现金', 0, 80, 2)"));
    const QString before = storedCount();
    auto& v = view(QStringLiteral("XS20140405001"));
    EXPECT_EQ(number(v), "XS20140405001");
    EXPECT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G2");
    ASSERT_EQ(v.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(v.dw_2->store()->item(1, u"spdm").toString(), "P2");
    ASSERT_EQ(v.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(v.dw_3->store()->item(1, u"skje").toString(), "80.00");
    EXPECT_TRUE(locked(v));
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(storedCount(), before);
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || je FROM ywdj WHERE djhm = 'XS20140405001'")), "2|80");
}

// Three rows a page: four lines print six rows on two pages (a multiple of the rows per
// page), and a supplier chosen on screen does not print: the print reads the stored one.
TEST_F(PurchaseView, ThePrintFillsToTheRowsPerPageAndReadsTheStoredReceipt)
{
    common::globals().u_printrow = 3;
    common::globals().ugsmc = QStringLiteral("华讯通信");
    auto& v = view(QStringLiteral("JH20140401001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "G2"); });
    press(*v.dw_1, "b_1");
    ASSERT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G2");
    EXPECT_FALSE(v.if_changed || v.if_xjchanged);

    bool printed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
        printed = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_jhd_print_new"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 6);
        const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
        EXPECT_EQ(pages.pageCount(), 2);
        EXPECT_EQ(pages.texts(1, QStringLiteral("yhda_unit")).join(u'|'), QStringLiteral("华强电讯"));
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_1")).join(u'|'), QStringLiteral("华讯通信"));
        rt::close(&window);
    });
    click(v, "cb_7");
    EXPECT_TRUE(printed);
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_EQ(said(), "");
}

// 查单据 and 单据修改 load the receipt the pick list hands back, locked like the first; a
// receipt without payment shows one blank payment row, and a cancelled pick list keeps the
// receipt on screen.
TEST_F(PurchaseView, TheLookUpAndReopeningLoadAnotherReceiptLocked)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    picks("JH20140402001");
    press(*v.dw_1, "b_dh");
    EXPECT_EQ(number(v), "JH20140402001");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 1);
    ASSERT_EQ(v.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(v.dw_3->store()->item(1, u"fkje").toDecimal().isZero());
    EXPECT_TRUE(locked(v));

    picks("-1");
    click(v, "cb_9");
    EXPECT_EQ(number(v), "JH20140402001");
    picks("JH20140401001");
    click(v, "cb_9");
    EXPECT_EQ(number(v), "JH20140401001");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 4);
    EXPECT_EQ(v.dw_3->store()->rowCount(), 2);
    EXPECT_TRUE(locked(v));
    EXPECT_EQ(said(), "");
}

// The header's amount stays as stored when the lines lose the focus: the view carries no line
// total into it, even where the stored amount differs from the lines'.
TEST_F(PurchaseView, TheHeaderAmountStaysAsStoredWhenTheLinesLoseTheFocus)
{
    exec(QStringLiteral("UPDATE ywdj SET je = 999 WHERE djhm = 'JH20140401001'"));
    auto& v = view(QStringLiteral("JH20140401001"));
    ASSERT_TRUE(showActive(v));
    v.dw_2->setFocus();
    QApplication::processEvents();
    v.dw_1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(v.dw_1->store()->item(1, u"je").toDecimal(), rt::Decimal(999));
    EXPECT_FALSE(v.if_changed || v.if_xjchanged);
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// 增加 unlocks header and lines (the payment part stays locked) on a new receipt of the
// working day; its save checks the header in order, gives every line the header's warehouse,
// leaves je as the header holds it, keeps no outstanding amount and writes no save stamp.
TEST_F(PurchaseView, ANewReceiptStartedInTheViewIsSavedAsTheViewSavesIt)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    click(v, "cb_1");
    EXPECT_TRUE(v.if_add);
    EXPECT_EQ(number(v), "JH201404111");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 0);
    EXPECT_FALSE(v.dw_1->isReadOnly() || v.dw_2->isReadOnly());
    EXPECT_TRUE(v.dw_3->isReadOnly());

    ASSERT_EQ(v.dw_1->setText(1, u"orderno", QStringLiteral("G1")), 1);
    EXPECT_TRUE(v.if_changed);
    EXPECT_EQ(v.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("01")), 1);
    test::writeLine(v, "P1", 2, 100, QStringLiteral("yfje"), nullptr, false);
    const int second = test::writeLine(v, "P2", 1, 50, QStringLiteral("yfje"), nullptr, false);
    EXPECT_EQ(v.dw_2->store()->setItem(second, u"ywdjmx_ckdm", QStringLiteral("02")), 1);
    expectHeaderRefusals(v, {{u"djhm", "   ", "单据号码不能为空"},
                             {u"orderno", "", "进货单位不能为空"},
                             {u"ckdm", "", "入库仓库不能为空"},
                             {u"jsr", " ", "经手人不能为空"}});
    EXPECT_EQ(storedCount(), "2/5/2");

    click(v, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || ifnull(wb9, 'NULL') || '|' || printf('%.2f', je)"
                                  " || '|' || ifnull(yk, 'NULL') FROM ywdj WHERE djhm = 'JH201404111'")),
              "1|进货: 从[华强电讯]|NULL|0.00|NULL");
    EXPECT_EQ(column(QStringLiteral("SELECT spdm || ':' || ckdm AS v FROM ywdjmx WHERE djhm = 'JH201404111' ORDER BY id")),
              "P1:01,P2:01");
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_FALSE(v.if_add || v.if_changed || v.if_xjchanged);
}

// The payment row of a save: "JHFK" + the working day + the count of that day's cash rows
// plus one, unpadded, whatever the receipt's own date; every save gives it a new number.
TEST_F(PurchaseView, ThePaymentRowIsNumberedJHFKOnTheWorkingDay)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, zh, skje, lx) VALUES"
                        " ('SK20140411001', 'XS1', '2014-04-11', '1-现金', 5, 2),"
                        " ('JHFK201404112', 'XS1', '2014-04-11', '1-现金', 5, 2)"));
    auto& v = view(QStringLiteral("JH20140402001"));
    // The payment part is locked for good in the view; its dormant save is reached through it unlocked.
    v.dw_3->setReadOnly(false);
    ASSERT_EQ(v.dw_3->setText(1, u"zh", QStringLiteral("1-现金")), 1);
    ASSERT_EQ(v.dw_3->setText(1, u"fkje", QStringLiteral("40")), 1);
    EXPECT_TRUE(v.if_xjchanged && !v.if_changed);
    click(v, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || date(rq) || '|' || orderno || '|' || kmdm || '|' || zy || '|' || fkje"
                                  " FROM xjdj WHERE djhm = 'JH20140402001'")),
              "JHFK201404113|2014-04-02|G2|进货付款|进货付款[进货单:JH20140402001]|40");
    // The view's save keeps no outstanding amount: yk stays as stored.
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj WHERE djhm = 'JH20140402001'")), "100.00");
    EXPECT_EQ(logged(), "付款单数据维护成功!");
    EXPECT_FALSE(v.if_xjchanged);
    ASSERT_EQ(v.dw_3->store()->rowCount(), 1);

    ASSERT_EQ(v.dw_3->setText(1, u"fkje", QStringLiteral("30")), 1);
    click(v, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT xjdjhm || ':' || fkje AS v FROM xjdj WHERE djhm = 'JH20140402001'")),
              "JHFK201404114:30");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj WHERE djhm = 'JH20140402001'")), "100.00");
}

// 删除 takes header, lines and payment rows in one checked transaction: a refused delete
// leaves all three, a confirmed one none, and the view then shows a new receipt.
TEST_F(PurchaseView, TheDeleteTakesHeaderLinesAndPaymentsTogether)
{
    exec(QStringLiteral("CREATE TRIGGER keep_header BEFORE DELETE ON ywdj BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const auto rowsOf = [&] {
        return text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj WHERE djhm = 'JH20140401001') || '/' ||"
                                   " (SELECT count(*) FROM ywdjmx WHERE djhm = 'JH20140401001') || '/' ||"
                                   " (SELECT count(*) FROM xjdj WHERE djhm = 'JH20140401001')"));
    };
    auto& v = view(QStringLiteral("JH20140401001"));
    ui.dialogs.answer(1);
    click(v, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除失败!");
    EXPECT_EQ(rowsOf(), "1/4/2");
    EXPECT_EQ(number(v), "JH20140401001");
    EXPECT_EQ(logged(), "");

    exec(QStringLiteral("DROP TRIGGER keep_header"));
    ui.dialogs.answer(2);
    click(v, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?");
    EXPECT_EQ(rowsOf(), "1/4/2");
    ui.dialogs.answer(1);
    click(v, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(rowsOf(), "0/0/0");
    EXPECT_EQ(logged(), "进货单数据删除成功");
    EXPECT_TRUE(v.if_add);
    EXPECT_EQ(v.dw_2->store()->rowCount(), 0);
}

// 进货查询 asks for its right; the query itself comes later and opens nothing yet. The
// family's carried functions: no sales target prices nothing, and no summary by category.
TEST_F(PurchaseView, ThePurchaseQueryAsksForItsRightAndTheCarriedFunctionsAnswerNothing)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    click(v, "cb_8");
    EXPECT_EQ(said(), "你没有 进货查询  的权限!");
    EXPECT_EQ(v.wf_flhj(QStringLiteral("JH20140401001")), QString());
    EXPECT_EQ(v.wf_dj(QStringLiteral("Y1"), 100.0f), 0.0f);
    EXPECT_EQ(said(), "该业务员无销售指标,请检查!");
    v.wf_cfxh_retrieve(0);
    EXPECT_EQ(v.dw_2->store()->rowCount(), 0);
}

} // namespace
