// The cash list window: modify on an empty list, the row found again after the dialog, the
// delete with its right, question, log and the outstanding amount, and the resize rule.
#include "cash_fixture.h"
#include "list_presses.h"
#include "list/views/list_control.h"
#include "tests/documents/support/lines_shown.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/open_windows.h"
#include "ui/unit_geometry.h"

#include <QApplication>
#include <QTest>

namespace {

using documents::cash::CashEntryDialog;
using documents::cash::CashListWindow;

// Drives the cash list windows over the fixture's database by pressing their controls, then
// compares the rows listed, the messages, the log and the amounts stored. Rows a test needs are
// written by SQL before it opens its list. An answer to a question is queued before the press that
// raises it, because the press runs through the question to the end of its work. Messages and log
// entries gather in order over a test, so several expectations read the whole sequence joined by a
// bar.
class CashList : public test::CashFixture {};

TEST_F(CashList, ModifyOnAnEmptyListSaysSo)
{
    // The fixture's only cash row has lx 2, which this list does not show, so it opens empty.
    rt::Window& w = open(QStringLiteral("w_skd_qtfy"));
    click(w, "cb_3");
    ::test::doubleClickBelowRows(*w.control<rt::list::ListControl>(QStringLiteral("dw_1")));
    // The text stands twice because both ways in, the button and the double click below the rows,
    // must refuse alike.
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), QStringLiteral("无记录可修改!|无记录可修改!"));
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示框"));
}

TEST_F(CashList, TheReceivedAndPaidAmountsShowInTheGeneralFormat)
{
    // Both numbers end in 20140402001 and the fixture's SK20140401001 does not, so one suffix
    // finds the new row in either list.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje, lx) VALUES"
                        " ('SK20140402001', '2014-04-02', 'K1', '现金', 1234.5, 0, 2),"
                        " ('JFK20140402001', '2014-04-02', 'G1', '现金', 0, 1234.5, 1)"));
    struct Case {
        const char* window;
        const char* heading;
        const char* total;
    };
    for (const Case& c : {Case{"w_skd", "收款金额", "total_skje"}, Case{"w_fkd", "付款金额", "total_fkje"}}) {
        SCOPED_TRACE(c.window);
        rt::Window& w = open(QString::fromLatin1(c.window));
        // Rows count from 1, so 0 stands for not found and stops the test before a cell is read.
        int row = 0;
        for (int each = 1; each <= rows(w).rowCount(); ++each)
            if (rows(w).item(each, QStringLiteral("xjdjhm")).toString().endsWith(QLatin1String("20140402001")))
                row = each;
        ASSERT_GT(row, 0);
        EXPECT_EQ(::test::shownUnder(list(w), row, QString::fromUtf8(c.heading)), QStringLiteral("1234.5"));
        // The total is checked by its format property, not by its shown text.
        EXPECT_EQ(list(w).instance()->describe(QString::fromLatin1(c.total) + QStringLiteral(".format")), QStringLiteral("[general]"));
    }
}

TEST_F(CashList, TheRowTheDialogShowedIsCurrentAfterModify)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, jsr, skje, lx) VALUES"
                        " ('SK20140402001', '2014-04-02', 'K1', '现金', 'op1', 5, 2)"));
    // The dialog opens on row 1 and cb_6 steps it to row 2; the list must follow to the row last
    // shown, not return to the one modify was pressed on.
    rt::Window& w = throughDialog("w_skd", "w_addskd", "cb_3", [](CashEntryDialog& d) { click(d, "cb_6"); });
    EXPECT_EQ(list(w).getRow(), 2);
    // The list is still open and on row 2, so ending on row 1 shows that it moved. Emptying the
    // store leaves the dialog without a row to name.
    throughDialog("w_skd", "w_addskd", "cb_3", [](CashEntryDialog& d) { d.dw_1->store()->reset(); });
    EXPECT_EQ(list(w).getRow(), 1);   // id 0 makes the first row current
}

TEST_F(CashList, DeletingAReceiptOrPaymentRecomputesItsDocument)
{
    // Rows inserted by SQL leave yk alone, so it is set by hand to match them: XS001 100 - 30 - 20
    // = 50, JH001 500 - 200 - 100 = 200.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, skje, fkje, lx) VALUES"
                        " ('SK20140402001', 'XS001', '2014-04-02', 'K1', '现金', 20, 0, 2),"
                        " ('JFK20140402001', 'JH001', '2014-04-02', 'G1', '现金', 0, 200, 1),"
                        " ('JFK20140403001', 'JH001', '2014-04-03', 'G1', '现金', 0, 100, 1);"
                        "UPDATE ywdj SET yk = 50 WHERE djhm = 'XS001'; UPDATE ywdj SET yk = 200 WHERE djhm = 'JH001'"));
    rt::Window& receipts = open(QStringLiteral("w_skd"));
    EXPECT_EQ(list(receipts).scrollToRow(2), 1);
    ui.dialogs.answer(2);   // No
    click(receipts, "cb_2");
    // Answering No must leave both the rows and the log as they were.
    EXPECT_EQ(rows(receipts).rowCount(), 2);
    EXPECT_EQ(logged(), QString());
    ui.dialogs.answer(1);
    click(receipts, "cb_2");
    // The receipt of 20 is gone and the one of 30 remains: 100 - 30 = 70. The next delete takes
    // that one too and brings back the full 100.
    EXPECT_EQ(outstanding("XS001"), "70.00");
    ui.dialogs.answer(1);
    click(receipts, "cb_2");
    EXPECT_EQ(outstanding("XS001"), "100.00");
    // The log names the settled document, so two different receipts leave the same entry twice.
    EXPECT_EQ(logged(), QStringLiteral("收款单删除成功XS001|收款单删除成功XS001"));

    rt::Window& payments = open(QStringLiteral("w_fkd"));
    EXPECT_EQ(list(payments).scrollToRow(2), 1);
    ui.dialogs.answer(1);
    click(payments, "cb_2");
    // Row 2 is the payment of 100, which leaves 500 - 200 = 300.
    EXPECT_EQ(outstanding("JH001"), "300.00");
}

// A deletion the database refuses stays pending; 保存 writes it with its document's amount.
TEST_F(CashList, ARefusedDeleteIsRetriedBySave)
{
    // RAISE(ABORT) makes the DELETE statement itself fail, and its text 'kept' is what the log is
    // searched for below.
    exec(QStringLiteral("CREATE TRIGGER keep_receipts BEFORE DELETE ON xjdj BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    rt::Window& w = open(QStringLiteral("w_skd"));
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(text("SELECT count(*) FROM xjdj"), "1");
    EXPECT_EQ(outstanding("XS001"), "70.00");
    // The list has dropped the row while the table still holds it; the pending delete lives only
    // in that difference, and the later save depends on it.
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_TRUE(logged().startsWith(QStringLiteral("收款单维护失败"))) << logged().toStdString();
    EXPECT_TRUE(logged().contains(QStringLiteral("kept"))) << logged().toStdString();
    exec(QStringLiteral("DROP TRIGGER keep_receipts"));
    // The save finds no row listed, yet must still carry out the delete and then free the 30: 70 +
    // 30 = 100.
    click(w, "cb_4");
    EXPECT_EQ(text("SELECT count(*) FROM xjdj"), "0");
    EXPECT_EQ(outstanding("XS001"), "100.00");
    // The question appears once: the retry by cb_4 does not ask again.
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), QStringLiteral("请确认是否删除当前记录?|存盘失败!|存盘成功!"));
}

TEST_F(CashList, DeleteNeedsTheRightAndLogsTheNumberOfTheOtherKinds)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, kmdm, fkje, lx) VALUES"
                        " ('FY20140411003', '2014-04-11', '工行', '房租', 5, 3), ('FY20140411004', '2014-04-11', '工行', '房租', 7, 3)"));
    rt::Window& w = open(QStringLiteral("w_fkd_qtfy"));
    // The total is read as a column of row 1 and covers the whole list: 5 + 7 = 12.
    EXPECT_EQ(rows(w).item(1, u"total").toDecimal().toString(), "12.00");
    common::globals().uxgqx = QStringLiteral("0");
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备删除数据权限"));
    EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::StopSign);
    common::globals().uxgqx = QStringLiteral("1");
    ui.dialogs.answer(1);
    click(w, "cb_2");
    // These rows have no djhm, and the entry carries the cash row's own xjdjhm, unlike a
    // receipt's, which carries the document's number.
    EXPECT_EQ(logged(), QStringLiteral("其它费用删除成功FY20140411003"));
    EXPECT_EQ(text("SELECT group_concat(xjdjhm) FROM xjdj WHERE lx = 3"), "FY20140411004");
}

TEST_F(CashList, QueryOpensTheQueryOfItsKind)
{
    for (const auto& [list, query] : {std::pair{"w_fkd", "w_cx_fk"}, std::pair{"w_skd", "w_cx_sk"}}) {
        // An empty popup takes the query's class name, so the test checks which window is opened
        // and nothing of its content.
        rt::windowClasses().add(QString::fromLatin1(query), [] { return std::make_unique<rt::Window>(rt::WindowKind::Popup); });
        rt::Window& w = open(QString::fromLatin1(list));
        QTest::mouseClick(w.control(QStringLiteral("cb_6")), Qt::LeftButton);
        rt::Window* opened = rt::openWindows().find(QString::fromLatin1(query));
        EXPECT_NE(opened, nullptr) << list;
        // A missing window is reported without ending the loop, so the close needs its own check
        // for null.
        if (opened)
            rt::close(opened);
    }
}

TEST_F(CashList, TheListGrowsWithTheWindow)
{
    struct Case {
        const char* list;
        int width;
        int height;
        int listWidth;
        int listHeight;
    };
    // The width is the window's less 80 in each case, while the height left out differs by kind:
    // 593 for w_skd, 545 for w_fkd and 473 for w_fkd_qtfy.
    for (const Case& c : {Case{"w_skd", 4000, 2000, 3920, 1407}, Case{"w_fkd", 4000, 2000, 3920, 1455},
                          Case{"w_fkd_qtfy", 3602, 1816, 3522, 1343}}) {
        rt::Window& w = open(QString::fromLatin1(c.list));
        w.setSize(c.width, c.height);
        const rt::UnitRect place = rt::layout::geometry(&list(w));
        EXPECT_EQ(place.width, c.listWidth) << c.list;
        EXPECT_EQ(place.height, c.listHeight) << c.list;
    }
}

// Each search box of the payment list narrows it, as the operator types, to the payments whose
// column contains the text in any case: the supplier's name, its mnemonic or the paying account.
TEST_F(CashList, ThePaymentSearchBoxesNarrowByNameMnemonicAndAccount)
{
    // The accounts are stored in opposite cases, so folding only the typed text would miss one:
    // 'bj2' in lower case is not in ZH-BJ2, nor 'SZ' in upper case in zh-sz1.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, orderno, zh, fkje, lx) VALUES"
                        " ('JFK20140402001', '2014-04-02', 'G1', 'ZH-BJ2', 200, 1),"
                        " ('JFK20140403001', '2014-04-03', 'K1', 'zh-sz1', 300, 1)"));
    struct Case {
        const char* box;
        const char* typed;
        const char* listed;
    };
    const Case cases[] = {
        {"sle_1", "南方", "JFK20140402001"},   // 南方通讯
        {"sle_2", "HQ", "JFK20140403001"},     // hqdx
        {"sle_3", "Sz", "JFK20140403001"},     // zh-sz1
        {"sle_3", "bj2", "JFK20140402001"},    // ZH-BJ2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        rt::Window& w = open(QStringLiteral("w_fkd"));
        w.widget()->show();
        QWidget* box = w.control<QWidget>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Chinese characters come as an input method hands them over: a text without a key.
        for (const QChar character : QString::fromUtf8(c.typed)) {
            if (character.unicode() < 0x80)
                QTest::keyClick(box, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
        QApplication::processEvents();
        // Exactly one row proves that the other payment was filtered out, and guards the read of
        // row 1.
        ASSERT_EQ(rows(w).rowCount(), 1);
        EXPECT_EQ(rows(w).item(1, QStringLiteral("xjdjhm")).toString(), QString::fromLatin1(c.listed));
        // Closing the list lets the next case start from a new window, without this text in a box.
        rt::close(&w);
    }
}

} // namespace
