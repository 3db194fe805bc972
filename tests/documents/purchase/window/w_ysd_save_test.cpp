// The purchase receipt's save and delete: the checks that refuse, one transaction for
// header, lines, payment row and outstanding amount, the stock the lines move, the rights.
#include "purchase_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include "operator_input.h"

#include <QAbstractButton>

#include <functional>
#include <ostream>

namespace {

using test::buyFrom;
using test::payOnCash;
using test::number;
using test::PurchaseWindowFixture;
using test::putLine;

using PurchaseSave = PurchaseWindowFixture;

TEST_F(PurchaseSave, WithoutPaymentNoCashRowIsWrittenAndAllIsOutstanding)
{
    auto& w = openReceipt();
    putLine(w, "P1", 2, 117, "SN1");
    putLine(w, "P2", 1, 50);
    w.dw_2->store()->insertRow(0);   // a line added and left without product
    buyFrom(w, "G1");
    // A receipt keeps every line it shows: a line without product, the last one too, stops
    // the save before anything is written.
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品明细中有空行，请检查！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    w.dw_2->store()->deleteRow(3);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || wb9 || '|' || printf('%.2f|%.2f', je, yk) || '|' || ckdm"
                                  " FROM ywdj WHERE djhm = 'JH20140411001'")),
              "1|进货: 从[华强电讯]|14-04-11 09:05【op1】|284.00|284.00|01");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm || ':' || ifnull(wb1, '') AS v FROM ywdjmx ORDER BY id")),
              "1:P1:SN1,1:P2:");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
    EXPECT_EQ(logged(), "进货单数据维护成功!JH20140411001");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
}

TEST_F(PurchaseSave, APaymentWritesItsCashRowNumberedAmongTheDaysPayments)
{
    for (const char* expected : {"JFK20140411001", "JFK20140411002"}) {
        auto& w = openReceipt();
        putLine(w, "P1", 10, 100);
        buyFrom(w, "G1");
        payOnCash(w, QStringLiteral("500"));
        EXPECT_TRUE(w.if_xjchanged);
        const QString receipt = number(w);
        click(w, "cb_3");
        ASSERT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || fkje || '|' || kmdm || '|' || zy || '|' || xjdjhm || '|' || zh"
                                      " || '|' || orderno || '|' || jsr FROM xjdj WHERE djhm = '%1'")
                           .arg(receipt)),
                  QStringLiteral("1|500|进货付款|进货付款[进货单:%1]|%2|1-现金|G1|op1").arg(receipt, QString::fromLatin1(expected)));
        EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f', je, yk) FROM ywdj WHERE djhm = '%1'").arg(receipt)),
                  "1000.00/500.00");
        rt::testing::closeAllWindows();
    }
}

// The payment row leaves the amount received unwritten; the cash journal's view, which the
// money reports read, reads it as 0 received.
TEST_F(PurchaseSave, APaymentRowLeavesTheAmountReceivedUnwrittenAndReadsAsNone)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    buyFrom(w, "G1");
    payOnCash(w, QStringLiteral("500"));
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj WHERE skje IS NULL AND fkje = 500")), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f', sum(skje), sum(fkje)) FROM v_xjdj")), "0.00/500.00");
}

// A payment typed into a stored receipt is written alone, with the receipt's number in the log.
TEST_F(PurchaseSave, APaymentAloneIsWrittenWithoutTheLines)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    buyFrom(w, "G1");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    payOnCash(w, QStringLiteral("400"));
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT fkje || '|' || xjdjhm FROM xjdj")), "400|JFK20140411001");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "600.00");
    EXPECT_EQ(logged(), "进货单数据维护成功!JH20140411001|付款单数据维护成功!JH20140411001");
    EXPECT_FALSE(w.if_xjchanged);
}

// A stored receipt without a total, stepped to and paid: the payment is written alone, and with
// no total nothing outstanding can be worked out, so yk stays empty, not the payment negated.
TEST_F(PurchaseSave, APaymentOnAReceiptWithoutATotalLeavesTheOutstandingAmountEmpty)
{
    storeReceipt("JH20140410001", "2014-04-10 00:00:00", "收据", {"S1"});
    exec(QStringLiteral("UPDATE ywdj SET je = NULL, yk = NULL"));
    auto& w = openReceipt();
    for (const char* name : {"cb_10", "cb_11", "cb_12", "cb_13"})
        if (auto* step = w.control<QAbstractButton>(QString::fromLatin1(name)); step->text() == u"|<")
            test::pressButton(step);   // the oldest stored receipt
    ASSERT_EQ(number(w), "JH20140410001");
    test::typeIntoCell(*w.dw_3, 1, u"zh", QStringLiteral("1-现金"));
    test::typeIntoCell(*w.dw_3, 1, u"fkje", QStringLiteral("40"));
    test::pressButton(w.control<QWidget>(QStringLiteral("cb_3")));
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', fkje) FROM xjdj WHERE djhm = 'JH20140410001'")), "40.00");
    EXPECT_EQ(text(QStringLiteral("SELECT ifnull(je, 'empty') || '|' || ifnull(yk, 'empty') FROM ywdj")),
              "empty|empty");
}

struct RefusedSave {
    const char* name;
    std::function<void(documents::purchase::w_ysd&)> edit;
    const char* message;
};

void PrintTo(const RefusedSave& c, std::ostream* out)
{
    *out << c.name;
}

class PurchaseSaveRefusal : public PurchaseSave, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(PurchaseSaveRefusal, WritesNothing)
{
    storeReceipt("JH20140401001", "2014-04-01 00:00:00", "收据", {"OLD"});
    auto& w = openReceipt();
    putLine(w, "P1", 1, 100);
    putLine(w, "P2", 1, 50);
    buyFrom(w, "G1", 500);
    GetParam().edit(w);
    click(w, "cb_3");
    EXPECT_EQ(said(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(storedCount(), "1/1/0");
    EXPECT_TRUE(w.if_changed);
}

const RefusedSave kRefusals[] = {
    {"PaymentWithoutAccount", [](auto& w) { EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", rt::Value()), 1); }, "银行帐户不能为空"},
    {"EmptyQuantity", [](auto& w) { EXPECT_EQ(w.dw_2->store()->setItem(2, u"sl", rt::Value()), 1); }, "进货数量不能为零"},
    {"NoSupplier", [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1); }, "供应商不能为空"},
    {"SerialReceivedBefore",
     [](auto& w) { EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_wb1", QStringLiteral("OLD")), 1); },
     "该手机串号[OLD已经入库，请检查是否输入正确！"},
    {"SerialTwice",
     [](auto& w) {
         EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_wb1", QStringLiteral("A")), 1);
         EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_wb1", QStringLiteral("A")), 1);
     },
     "手机串号:[A]有重复，请检查！"},
};

INSTANTIATE_TEST_SUITE_P(Checks, PurchaseSaveRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines move stock at their cost through the triggers; each line books its own
// warehouse and the header takes the first line's.
TEST_F(PurchaseSave, LinesMoveStockAtTheMovingAverageCost)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    putLine(w, "P2", 3, 50, nullptr, "02");
    buyFrom(w, "G1");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stock("P1"), "10.000@100.0000");
    EXPECT_EQ(stock("P2", "02"), "3.000@50.0000");
    EXPECT_EQ(stock("P2", "01"), "NULL");
    EXPECT_EQ(text(QStringLiteral("SELECT ckdm FROM ywdj")), "01");

    putLine(w, "P1", 10, 120);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stock("P1"), "20.000@110.0000");

    w.dw_2->store()->deleteRow(3);
    w.markLinesChanged();
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stock("P1"), "10.000@100.0000");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je) FROM ywdj")), "1150.00");
}

// A receipt whose every line was deleted owes nothing: its total is the lines' total, 0.
TEST_F(PurchaseSave, AReceiptWithEveryLineDeletedOwesNothing)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    buyFrom(w, "G1");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(text(QStringLiteral("SELECT printf('%.2f|%.2f', je, yk) FROM ywdj")), "1000.00|1000.00");

    ui.dialogs.answer(1);
    click(w, "cb_6");
    ASSERT_EQ(said(), "请确认是否删除当前行?");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 0);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f|%.2f', je, yk) FROM ywdj")), "0.00|0.00");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "0");
    EXPECT_EQ(stock("P1"), "0.000@0.0000");
}

TEST_F(PurchaseSave, ADeleteTakesLinesAndCashRowsAndGivesTheStockBack)
{
    auto& w = openReceipt();
    putLine(w, "P1", 10, 100);
    buyFrom(w, "G1", 300);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(stock("P1"), "10.000@100.0000");
    const QString deleted = number(w);

    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(stock("P1"), "0.000@0.0000");
    EXPECT_EQ(logged(), QStringLiteral("进货单数据维护成功!%1|进货单数据删除成功%1").arg(deleted));
    // A new receipt in its place.
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(number(w), "JH20140411001");
}

// A supplier whose name is null leaves the receipt without a summary.
TEST_F(PurchaseSave, ASupplierWithoutANameLeavesNoSummary)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('G0', NULL)"));
    auto& w = openReceipt();
    putLine(w, "P1", 1, 117);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("G0")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(zy, 'NULL') FROM ywdj")), "NULL");
}

} // namespace
