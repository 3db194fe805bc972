// What replaces the receipt on screen: the steps through the recent receipts, the reopening
// through the pick list, closing, and a renumbered receipt's save.
#include "purchase_window_fixture.h"

#include "list/store/list_store.h"
#include "widgets/command_button.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

namespace {

using test::buyFrom;
using test::number;
using test::PurchaseWindowFixture;
using test::putLine;

// Drives the purchase receipt window against stored receipts and checks what is on screen after
// each way of replacing it. Tests store receipts first, open the window on a new one,
// JH20140411001, then press buttons or close it, with answers to the save question queued
// beforehand. Three things are compared throughout: the messages told, the number shown, and the
// flags if_add, if_changed and if_xjchanged, which must outlive any replacement that does not
// happen.
class PurchaseReplace : public PurchaseWindowFixture {};

TEST_F(PurchaseReplace, TheStepsGoByTheirCaptionsAndTheLayoutByTheInvoiceKind)
{
    storeReceipt("JH20140301001", "2014-03-01 00:00:00", "普通票", {"A1"});
    storeReceipt("JH20140405001", "2014-04-05 00:00:00", "收据", {"B1"});
    storeReceipt("JH20140406001", "2014-04-06 00:00:00", "增值税发票", {"C1"});
    storeReceipt("JH20140407001", "2014-04-07 00:00:00", nullptr, {"D1"});
    storeReceipt("JH20131201001", "2013-12-01 00:00:00", "收据", {"OLD"});   // older than 90 days
    // The only stored payment belongs to JH20140406001, yet every step expects one row in dw_3: a
    // receipt without a payment still shows one, and a stored payment gets no extra row beside it.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, zh, fkje, skje, lx) VALUES"
                        " ('JFK1', 'JH20140406001', '2014-04-06', '1-现金', 20, 0, 1)"));
    auto& w = openReceipt();
    // The rows run in order on one window, each starting where the previous one ended. From the
    // new receipt "<" reaches 0407, 0406, 0405; "|<" stops at 2014-03-01, because 2013-12-01 lies
    // 131 days back; ">|" returns to 0407, the newest stored one, not to the new receipt.
    const struct {
        const char* button;
        const char* message;
        const char* number;
        const char* layout;
        int cashRows;
    } steps[] = {
        {">", "已到文件头", "JH20140411001", "d_ysdmx", 1},
        {">|", "已到文件头", "JH20140411001", "d_ysdmx", 1},
        {"<", "", "JH20140407001", "d_ysdmx", 1},      // no invoice kind
        {"<", "", "JH20140406001", "d_ysdmx_hs", 1},   // its payment row alone
        {"<", "", "JH20140405001", "d_ysdmx", 1},
        {"|<", "", "JH20140301001", "d_ysdmx_hs", 1},
        {"<", "已到文件尾", "JH20140301001", "d_ysdmx_hs", 1},
        {">|", "", "JH20140407001", "d_ysdmx", 1},
    };
    for (const auto& s : steps) {
        QAbstractButton* button = nullptr;
        // The caption must match whole, so ">" does not pick the ">|" button.
        for (const char* name : {"cb_10", "cb_11", "cb_12", "cb_13"})
            if (auto* b = w.control<rt::widgets::CommandButton>(QString::fromLatin1(name)); b && b->text() == QString::fromLatin1(s.button))
                button = b;
        ASSERT_NE(button, nullptr) << s.button;
        click(w, button->objectName().toLatin1().constData());
        EXPECT_EQ(said(), QString::fromUtf8(s.message)) << s.button << " " << s.number;
        EXPECT_EQ(number(w), s.number);
        EXPECT_EQ(w.dw_2->dataObject(), s.layout) << s.number;
        EXPECT_EQ(w.dw_3->store()->rowCount(), s.cashRows) << s.number;
        // A refused step leaves the receipt on screen as it was, the new one included.
        EXPECT_EQ(w.if_add, number(w) == u"JH20140411001") << s.number;
    }
}

TEST_F(PurchaseReplace, AMoveAnsweredNoAtTheEndKeepsTheEditsAndFlags)
{
    auto& w = openReceipt();
    putLine(w, "P1", 1, 100);
    // Answer 2 is No. The step still fails afterwards, so declining the save must not by itself
    // drop the line or clear the flags.
    ui.dialogs.answer(2);
    click(w, "cb_11");   // ">"
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件头");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
}

TEST_F(PurchaseReplace, ReopeningGivenUpKeepsTheReceiptWithItsEditsAndFlags)
{
    storeReceipt("JH20140405001", "2014-04-05 00:00:00", "收据", {"B1"});
    auto& w = openReceipt();
    putLine(w, "P1", 1, 100);
    buyFrom(w, "G1", 20);
    // Registered before cb_9 is pressed, since the list opens modally inside that click and has to
    // be dismissed from within it.
    ui.modal.whenOpened(QStringLiteral("w_sel_ysd"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    EXPECT_EQ(number(w), "JH20140411001");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    // buyFrom was given a payment of 20, so the payment flag has to survive along with the other
    // two.
    EXPECT_TRUE(w.if_add && w.if_changed && w.if_xjchanged);
}

TEST_F(PurchaseReplace, ClosingAnEditedStoredReceiptAsks)
{
    storeReceipt("JH20140405001", "2014-04-05 00:00:00", "收据", {"B1"});
    auto& w = openReceipt();
    w.loadDocument(QStringLiteral("JH20140405001"));
    ASSERT_EQ(w.dw_1->setText(1, u"bz", QStringLiteral("改过")), 1);
    // Answer 3 cancels: close returns 0 and the edit stays pending, so the second close asks again
    // and answer 1 saves it before closing.
    ui.dialogs.answer(3);
    EXPECT_EQ(rt::close(&w), 0);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT bz FROM ywdj WHERE djhm = 'JH20140405001'")), "改过");
}

// A stored receipt whose date is edited gets the new day's number; its lines and payment
// rows move with it at the save, the stock stays as it was.
TEST_F(PurchaseReplace, ARenumberedReceiptMovesItsLinesAndPayments)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    buyFrom(w, "G1", 300);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-04-12")), 1);
    // The number changes as soon as the date is edited, before any save: the day's digits become
    // 20140412 and the count starts at 001.
    EXPECT_EQ(number(w), "JH20140412001");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // No WHERE clause, so a header left behind under JH20140411001 would appear in the list and
    // fail the comparison.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(djhm) FROM ywdj")), "JH20140412001");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(DISTINCT djhm) FROM ywdjmx")), "JH20140412001");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(djhm) FROM xjdj")), "JH20140412001");
    // Booking the moved line a second time without taking back the first would show 20.000 here.
    EXPECT_EQ(stock("P1"), "10.000@100.0000");
}

} // namespace
