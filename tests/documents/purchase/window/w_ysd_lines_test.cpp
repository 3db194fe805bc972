// The purchase lines as the operator enters them: serial refusals, product prices with and
// without tax, and the line buttons.
#include "purchase_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

namespace {

using test::buyFrom;
using test::number;
using test::PurchaseWindowFixture;
using test::putLine;

using PurchaseLines = PurchaseWindowFixture;

TEST_F(PurchaseLines, ADoubleScanIsEmptiedAndAReceivedSerialRefused)
{
    storeReceipt("JH20140401001", "2014-04-01 00:00:00", "收据", {"RECEIVED"});
    // Opening stock (kind 111) does not count as received.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('QC1', '2014-01-01', 111);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('QC1', 111, '01', 'P1', 1, 90, 'OPENING')"));
    auto& w = openReceipt();
    w.dw_2->store()->insertRow(0);
    w.dw_2->store()->insertRow(0);
    w.dw_2->store()->insertRow(0);

    EXPECT_EQ(type(w, 1, u"ywdjmx_wb1", "SN1"), 1);
    EXPECT_EQ(said(), "");
    // The same serial on the next line: told, emptied, refused.
    EXPECT_LT(type(w, 2, u"ywdjmx_wb1", "SN1"), 1);
    EXPECT_EQ(said(), "串号不能连续扫描，请检查！");
    // Emptied to the empty text, not to null.
    EXPECT_FALSE(w.dw_2->store()->item(2, u"ywdjmx_wb1").isNull());
    EXPECT_EQ(cell(w, 2, u"ywdjmx_wb1"), "");
    // Stored on a purchase, blanks around it or not: refused (the list adds its own word on
    // a refused value), the cell keeps what it had.
    EXPECT_LT(type(w, 2, u"ywdjmx_wb1", " RECEIVED "), 1);
    EXPECT_TRUE(said().startsWith(QStringLiteral("手机串号: RECEIVED 已经入库,请检查")));
    EXPECT_FALSE(w.dw_2->store()->item(2, u"ywdjmx_wb1").isNull());
    EXPECT_EQ(cell(w, 2, u"ywdjmx_wb1"), "");
    EXPECT_EQ(type(w, 2, u"ywdjmx_wb1", "OPENING"), 1);
    EXPECT_EQ(cell(w, 2, u"ywdjmx_wb1"), "OPENING");
    // Equal serials further apart pass here; the save finds them.
    EXPECT_EQ(type(w, 3, u"ywdjmx_wb1", "SN1"), 1);
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(PurchaseLines, PricesFollowTheProductTheRateAndTheQuantity)
{
    auto& w = openReceipt();
    ASSERT_EQ(w.dw_1->setText(1, u"kpqk", QStringLiteral("增值税发票")), 1);
    ASSERT_EQ(w.dw_2->dataObject(), "d_ysdmx_hs");
    w.dw_2->store()->insertRow(0);
    ASSERT_EQ(type(w, 1, u"qtje", "5"), 1);
    ASSERT_EQ(type(w, 1, u"sl", "2"), 1);
    ASSERT_EQ(type(w, 1, u"spdm", "P1"), 1);
    EXPECT_EQ(cell(w, 1, u"zkdj"), "117.00");
    EXPECT_EQ(cell(w, 1, u"dj"), "100.00");
    EXPECT_EQ(cell(w, 1, u"yfje"), "239.00");
    EXPECT_EQ(cell(w, 1, u"spxx_spmc"), "手机一");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");

    // The rate 1 typed divides all the same; a price typed at rate 1 does not.
    ASSERT_EQ(type(w, 1, u"zk", "1"), 1);
    EXPECT_EQ(cell(w, 1, u"dj"), "115.84");
    ASSERT_EQ(type(w, 1, u"zkdj", "101"), 1);
    EXPECT_EQ(cell(w, 1, u"dj"), "101.00");
    EXPECT_EQ(cell(w, 1, u"yfje"), "207.00");

    // Quantity 0.333 at 10.00, no other amount: 3.33.
    ASSERT_EQ(type(w, 1, u"qtje", "0"), 1);
    ASSERT_EQ(type(w, 1, u"zkdj", "10"), 1);
    ASSERT_EQ(type(w, 1, u"sl", "0.333"), 1);
    EXPECT_EQ(cell(w, 1, u"yfje"), "3.33");

    // An unknown code: prices 0, names empty, the cursor on the quantity all the same.
    EXPECT_EQ(w.dw_2->setColumn(u"bz"), 1);
    ASSERT_EQ(type(w, 1, u"spdm", "NONE"), 1);
    EXPECT_EQ(cell(w, 1, u"zkdj"), "0.00");
    EXPECT_EQ(cell(w, 1, u"dj"), "0.00");
    EXPECT_EQ(cell(w, 1, u"spxx_spmc"), "");
    EXPECT_EQ(cell(w, 1, u"yfje"), "0.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
}

TEST_F(PurchaseLines, InThePlainLayoutThePriceBeforeTaxIsThePrice)
{
    auto& w = openReceipt();
    w.dw_2->store()->insertRow(0);
    ASSERT_EQ(type(w, 1, u"spdm", "P1"), 1);
    EXPECT_EQ(cell(w, 1, u"zkdj"), "117.00");
    EXPECT_EQ(cell(w, 1, u"dj"), "117.00");
    EXPECT_EQ(cell(w, 1, u"yfje"), "117.00");
}

// A line whose rate was emptied takes the price itself as its price before tax, looked up or
// typed (rounded), as at the rate 1.
TEST_F(PurchaseLines, AnEmptyRateLeavesThePriceBeforeTaxThePrice)
{
    auto& w = openReceipt();
    ASSERT_EQ(w.dw_1->setText(1, u"kpqk", QStringLiteral("增值税发票")), 1);
    w.dw_2->store()->insertRow(0);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"zk", rt::Value()), 1);
    ASSERT_EQ(type(w, 1, u"spdm", "P1"), 1);
    EXPECT_EQ(cell(w, 1, u"dj"), "117.00");
    ASSERT_EQ(type(w, 1, u"zkdj", "12.345"), 1);
    EXPECT_EQ(cell(w, 1, u"dj"), "12.35");
}

// The total the lines give as they lose the focus is the header's; it leaves the payment part
// as it was, so a stored payment is not written again under a new number.
TEST_F(PurchaseLines, LeavingTheLinesTakesTheirTotalAndLeavesThePaymentAlone)
{
    auto& w = openReceipt();
    w.dw_2->store()->insertRow(0);
    ASSERT_EQ(type(w, 1, u"spdm", "P1"), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toString(), "117.00");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);
}

// Quick copy copies the whole line, tax rate, both prices and the serial included.
TEST_F(PurchaseLines, QuickCopyAppendsCopiesOfTheCurrentLine)
{
    auto& w = openReceipt();
    ASSERT_EQ(w.dw_1->setText(1, u"kpqk", QStringLiteral("普通票")), 1);
    putLine(w, "P2", 1, 50);
    putLine(w, "P1", 2, 117, "SN9");
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"zk", rt::Decimal(13)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"dj", *rt::Decimal::parse("103.54")), 1);
    buyFrom(w, "G1");
    saveUnchanged(w);
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& dialog) { rt::closeWithReturn(&dialog, "3"); });
    click(w, "cb_15");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 5);
    for (int row = 3; row <= 5; ++row)
        for (const char16_t* column : {u"spdm", u"sl", u"zkdj", u"zk", u"dj", u"yfje", u"ywdjmx_wb1"})
            EXPECT_EQ(cell(w, row, column), cell(w, 2, column)) << row;
    EXPECT_TRUE(w.if_changed);

    // No copies asked for: nothing appended, and the receipt counts as changed all the same.
    w.if_changed = false;
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& dialog) { rt::closeWithReturn(&dialog, "0"); });
    click(w, "cb_15");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 5);
    EXPECT_TRUE(w.if_changed);
}

TEST_F(PurchaseLines, TheSerialImportAndTheQueryOpenTheirWindowsOnlyWithTheRight)
{
    auto& w = openReceipt();
    click(w, "cb_16");
    // Whatever the import did (here: nothing, it is not there), the receipt counts as changed.
    EXPECT_TRUE(w.if_changed);

    click(w, "cb_8");
    EXPECT_EQ(said(), "你没有 进货查询  的权限!");
}

} // namespace
