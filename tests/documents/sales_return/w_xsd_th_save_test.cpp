// The sales return's new document, save and delete: the number, the checks that refuse, one
// transaction for header, lines and refund row, the stock the lines take back, the rights.
#include "tests/documents/returns/return_fixture.h"

#include "ui/testing/window_test_support.h"

namespace {

using test::ReturnFixture;

class SalesReturnSave : public ReturnFixture {
protected:
    // A return of K1 into warehouse 01 with the sold handset SN1 at 1999 (bought at 1600).
    documents::sales_return::w_xsd_th& returnOfOneHandset()
    {
        // The window comes back filled but unsaved, so a test can still alter any part before
        // pressing cb_3.
        auto& w = openSalesReturn();
        fillHeader(w, "K1", "01");
        putLine(w, "P1", 1, 1999, "SN1");
        // The cost is set apart from the price, so a stock value worked out from 1999 instead of
        // 1600 would show.
        EXPECT_EQ(w.dw_2->store()->setItem(1, u"cbdj", rt::Decimal(1600)), 1);
        return w;
    }
};

// The sale XS20140411001 shares the day but not the kind: it neither raises the new return's
// number above 001 nor appears in the hidden list.
TEST_F(SalesReturnSave, OpeningShowsANewReturn)
{
    storeDocument("XTH20140410001", 41, "2014-04-10");
    storeDocument("XTH20140409001", 41, "2014-04-09");
    storeDocument("XS20140411001", 2, "2014-04-11");
    auto& w = openSalesReturn();
    EXPECT_EQ(header(w, u"djhm") + '|' + header(w, u"lx") + '|' + header(w, u"jsr"), "XTH20140411001|41|op1");
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_TRUE(w.dw_1->store()->item(1, u"orderno").isNull());
    EXPECT_TRUE(w.dw_1->store()->item(1, u"ckdm").isNull());
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    // The refund row exists from the start, though its list stays hidden.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.dw_3->isVisible());
    EXPECT_TRUE(w.if_add);
    // The hidden list: a blank row 1, then every stored return, newest first.
    rt::list::ListStore& list = *w.dw_4->store();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_TRUE(list.item(1, u"ywdj_djhm").isNull());
    EXPECT_EQ(list.item(2, u"ywdj_djhm").toString() + ',' + list.item(3, u"ywdj_djhm").toString(),
              "XTH20140410001,XTH20140409001");
}

TEST_F(SalesReturnSave, NumbersCountTheDaysReturnsAndSkipTakenOnes)
{
    for (const char* djhm : {"XTH20140411001", "XTH20140411002", "XTH20140411003"})
        storeDocument(djhm, 41, "2014-04-11");
    // Three returns are stored for the day, so the next number is 3 + 1 = 004.
    EXPECT_EQ(header(openSalesReturn(), u"djhm"), "XTH20140411004");
    // The first window showed 004 without saving it, so that number can still be given to the
    // document stored next.
    rt::testing::closeAllWindows();
    // 004 held by a return of another date: the count gives 004, taken, so 005.
    storeDocument("XTH20140411004", 41, "2014-04-01");
    EXPECT_EQ(header(openSalesReturn(), u"djhm"), "XTH20140411005");
}

TEST_F(SalesReturnSave, StoresTheLinesInTheHeadersWarehouseAndTakesThemBackAtTheirCost)
{
    auto& w = returnOfOneHandset();
    // This line names warehouse 02 while the header names 01; the header's must win in both the
    // stored line and the stock.
    putLine(w, "P1", 2, 150, nullptr, "02");
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_lx", 2), 1);   // a line of another kind is stamped anew
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // The total is 1 x 1999 + 2 x 150 = 2299.00, taken from the selling prices and not from the
    // costs.
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || ckdm || '|' || wb9 || '|' || printf('%.2f', je)"
                                  " FROM ywdj WHERE djhm = 'XTH20140411001'")),
              "41|退货: 由[张三]|01|14-04-11 09:05【op1】|2299.00");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm || ':' || lx || ':' || ckdm AS v FROM ywdjmx ORDER BY id")),
              "XTH20140411001:41:01,XTH20140411001:41:01");
    // Stock goes up by 3 at the average cost: (1 x 1600 + 2 x 150) / 3 = 633.3333. Nothing is
    // booked into 02.
    EXPECT_EQ(stock("P1", "01"), "3.000@633.3333");
    EXPECT_EQ(logged(), "销售退货单数据维护成功!");
    // A successful save clears all three flags, so the window no longer counts as new or changed.
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    // The hidden list is refreshed by the save: its blank row and the return just stored.
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
}

// edit is a plain function pointer, so the cases' lambdas must capture nothing; it spoils one
// thing in an otherwise good return.
struct Refusal {
    const char* name;
    void (*edit)(documents::DocumentWindow&);
    const char* message;
};

class SalesReturnRefusal : public SalesReturnSave, public ::testing::WithParamInterface<Refusal> {};

// Since the return would save without the edit, the message told must come from that one change.
// The window stays marked as changed, so the operator can correct it and save again.
TEST_P(SalesReturnRefusal, WritesNothing)
{
    auto& w = returnOfOneHandset();
    GetParam().edit(w);
    click(w, "cb_3");
    EXPECT_EQ(said(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_TRUE(w.if_changed);
}

// Empty covers both null and blanks: the warehouse is null, the customer two spaces. BlankLine
// adds its row after a good line, so one filled line does not excuse an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SalesReturnRefusal,
    ::testing::Values(
        Refusal{"NoWarehouse", [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", rt::Value()), 1); }, "入库仓库不能为空"},
        Refusal{"NoCustomer", [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("  ")), 1); },
                "客户名称不能为空"},
        Refusal{"EmptyQuantity", [](auto& w) { EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Value()), 1); }, "退货数量不能为空"},
        Refusal{"BlankLine", [](auto& w) { w.dw_2->store()->insertRow(0); }, "商品明细中有空行，请检查！"},
        Refusal{"RefundWithoutAccount",
                [](auto& w) {
                    // The lambda belongs to no fixture object, so it calls the static helper. The
                    // account is cleared afterwards, leaving an amount without one.
                    test::ReturnFixture::refundForTest(w, -500);
                    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", rt::Value()), 1);
                },
                "收款帐户不能为空"}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure comes at the refund row, so the empty counts show that header and lines go back with
// it, and the stock too. The flags must stay set, or the second save would take the return for
// stored and skip parts of it.
TEST_F(SalesReturnSave, AFailedRefundRowStoresNothingAndTheNextSaveStoresAll)
{
    // The trigger makes the database itself refuse the row, after the window's own checks have
    // passed.
    exec(QStringLiteral("CREATE TRIGGER refuse_refund BEFORE INSERT ON xjdj BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& w = returnOfOneHandset();
    refund(w, -1999);
    click(w, "cb_3");
    EXPECT_TRUE(said().endsWith(QStringLiteral("数据保存失败!")));
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_TRUE(w.if_add && w.if_changed && w.if_xjchanged);
    EXPECT_EQ(stock("P1", "01"), "NULL");

    exec(QStringLiteral("DROP TRIGGER refuse_refund"));
    // The same window saves again without any new entry, so everything must still be held in it.
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedCount(), "1/1/1");
    // The refund keeps its negative sign, has a number of its own, and names the return in its
    // text, which ties the two together.
    EXPECT_EQ(text(QStringLiteral("SELECT skje || '|' || xjdjhm || '|' || kmdm || '|' || zy || '|' || zh FROM xjdj")),
              "-1999|THXSK20140411001|销售退货款|销售退货款[退货单:XTH20140411001]|1-现金");
    // The save leaves the return's outstanding amount as it is: a new return has none.
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(yk, 'NULL') FROM ywdj")), "NULL");
}

TEST_F(SalesReturnSave, ARefundAloneIsLoggedAsAReceipt)
{
    auto& w = returnOfOneHandset();
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    // After the first save the refund is the one thing entered, so the second save must add a
    // receipt entry to the log and no second entry for the return.
    refund(w, -1000);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(logged(), "销售退货单数据维护成功!|收款单数据维护成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(yk, 'NULL') FROM ywdj")), "NULL");
}

TEST_F(SalesReturnSave, AStoredReturnKeepsItsOutstandingAmountThroughAChangedSave)
{
    storeDocument("XTH20140410001", 41, "2014-04-10", {"SN1"});
    // A known amount is planted so that a save which recalculated or cleared it would show; the
    // update needs no condition, as one document is stored.
    exec(QStringLiteral("UPDATE ywdj SET yk = 7"));
    auto& w = openSalesReturn();
    w.loadDocument(QStringLiteral("XTH20140410001"));
    // The note is changed along with the refund, so header and refund row are both altered in this
    // save.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"bz", QStringLiteral("改")), 1);
    refund(w, -100);
    // The account is filled in because a refund without one is refused.
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("1-现金")), 1);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "7.00");
}

// A refund added to a stored return has its own customer check: its message speaks of 销售单位,
// whereas a new return without a customer is told 客户名称不能为空.
TEST_F(SalesReturnSave, ARefundAloneWithoutCustomerIsRefused)
{
    storeDocument("XTH20140410001", 41, "2014-04-10", {"SN1"});
    // The customer is removed in the database, since the window refuses to save a return without
    // one.
    exec(QStringLiteral("UPDATE ywdj SET orderno = NULL"));
    auto& w = openSalesReturn();
    w.loadDocument(QStringLiteral("XTH20140410001"));
    refund(w, -100);
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("1-现金")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "销售单位不能为空");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
}

} // namespace

namespace {

// The customer's contact fills the header; a long address is cut at 50 GBK bytes, so a
// Chinese address keeps 25 characters where a Latin one keeps 50.
TEST_F(SalesReturnSave, TheCustomersAddressIsCutAtFiftyBytes)
{
    const QString chinese = QString(30, QChar(0x8DEF));   // 路 ×30: 60 bytes
    const QString latin = QString(60, QLatin1Char('a'));
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, deputy, phone, address) VALUES"
                        " ('K2', '李四', '李四', '13800138000', '%1'), ('K3', 'Lee', 'Lee', '555', '%2')")
             .arg(chinese, latin));
    auto& w = openSalesReturn();
    fillHeader(w, "K2", nullptr);
    EXPECT_EQ(header(w, u"wb1") + '|' + header(w, u"wb2"), "李四|13800138000");
    // 25 characters of two bytes each fill the 50 bytes exactly. A limit of 50 characters would
    // have let all 30 through.
    EXPECT_EQ(w.dw_1->store()->item(1, u"wb3").toString(), QString(25, QChar(0x8DEF)));
    // K3 is entered in the same window, so its address must also replace the one K2 left there.
    fillHeader(w, "K3", nullptr);
    EXPECT_EQ(w.dw_1->store()->item(1, u"wb3").toString(), QString(50, QLatin1Char('a')));
}

} // namespace

namespace {

// The return's header takes a typed number as typed, one another document holds included.
TEST_F(SalesReturnSave, ATypedNumberIsTakenWithoutATest)
{
    storeDocument("XS20140410001", 2, "2014-04-10");
    auto& w = openSalesReturn();
    // The number belongs to a stored sale, yet it is accepted on entry without a message or a
    // change.
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("XS20140410001")), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(header(w, u"djhm"), "XS20140410001");
    // A new number marks the refund as changed along with the return.
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);
}

} // namespace
