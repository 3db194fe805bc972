// The sales window's new document and its save: the checks that refuse, one transaction for
// header, lines, receipt and outstanding amount, and the modify right.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <functional>
#include <ostream>

namespace {

using test::SalesWindowFixture;
using test::number;
using test::putLine;
using test::sellTo;

class SalesSave : public SalesWindowFixture {};

TEST_F(SalesSave, OpensOnANewSaleReadyForASerial)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH20140411001', '2014-04-11 00:00:00', 1)"));
    auto& w = openSale();
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(number(w), "XS20140411001");
    EXPECT_EQ(header.item(1, u"orderno").toString(), "零售");
    EXPECT_EQ(header.item(1, u"rq").toDateTime(), QDateTime(QDate(2014, 4, 11), QTime(0, 0)));
    EXPECT_EQ(header.item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 4, 11), QTime(0, 0)));
    EXPECT_EQ(header.item(1, u"jsr").toString(), "op1");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_wb1");
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_3->store()->item(1, u"zh").toString(), "1-现金");
    EXPECT_EQ(w.dw_4->store()->rowCount(), 1);
    EXPECT_TRUE(w.dw_4->store()->item(1, u"ywdj_djhm").isNull());
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    // Nothing typed: closing asks nothing.
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

TEST_F(SalesSave, NewSaleWritesHeaderLinesReceiptAndOutstanding)
{
    auto& w = openSale();
    putLine(w, "P1", 2, 100, "SN1");
    putLine(w, "P2", 1, 50);
    w.dw_2->store()->insertRow(0);   // the blank line the entry leaves at the end
    sellTo(w, "K1");
    // The receipt typed into the receipt part marks it for the save.
    ASSERT_EQ(w.dw_3->setText(1, u"skje", QStringLiteral("50")), 1);
    EXPECT_TRUE(w.if_xjchanged);

    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || wb9 || '|' || printf('%.2f|%.2f', je, yk) || '|' || ckdm"
                                  " FROM ywdj WHERE djhm = 'XS20140411001'")),
              "2|销售: 到[华强电讯]|14-04-11 09:05【op1】|250.00|200.00|01");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm || ':' || ifnull(wb1, '') AS v FROM ywdjmx"
                                    " WHERE djhm = 'XS20140411001' ORDER BY id")),
              "2:P1:SN1,2:P2:");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || fkje || '|' || skje || '|' || kmdm || '|' || zy || '|' || xjdjhm"
                                  " || '|' || zh FROM xjdj WHERE djhm = 'XS20140411001'")),
              "2|0|50|销售收款|销售收款[销售单:XS20140411001]|SK20140411001|1-现金");
    EXPECT_EQ(logged(), "销售单数据维护成功!XS20140411001");
    EXPECT_EQ(stock("P1"), "8.000@80.0000");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    // The document list is filled anew below its blank row.
    EXPECT_EQ(shown(w, "ywdj_djhm", "dw_4"), ",XS20140411001");
}

struct RefusedSave {
    const char* name;
    std::function<void(documents::sales::w_xsd&)> edit;
    const char* message;
};

void PrintTo(const RefusedSave& c, std::ostream* out)
{
    *out << c.name;
}

class SalesSaveRefusal : public SalesWindowFixture, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(SalesSaveRefusal, WritesNothing)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    putLine(w, "P2", 1, 50);
    sellTo(w, "K1", 30);
    GetParam().edit(w);
    click(w, "cb_3");
    EXPECT_EQ(said(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj) + (SELECT count(*) FROM ywdjmx)"
                                  " + (SELECT count(*) FROM xjdj)")),
              "0");
    EXPECT_TRUE(w.if_changed);
}

const RefusedSave kRefusals[] = {
    {"RepeatedSerial",
     [](auto& w) {
         EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_wb1", QStringLiteral("A")), 1);
         EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_wb1", QStringLiteral("B")), 1);
         test::putLine(w, "P1", 1, 100, "A");
     },
     "手机串号:[A]有重复，请检查！"},
    {"EmptyQuantity", [](auto& w) { EXPECT_EQ(w.dw_2->store()->setItem(2, u"sl", rt::Value()), 1); }, "销货数量不能为空"},
    {"NoCustomer", [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1); }, "客户名称不能为空"},
    {"NoHandler", [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", QStringLiteral(" ")), 1); }, "经手人不能为空"},
    {"ReceiptWithoutAccount", [](auto& w) { EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", rt::Value()), 1); }, "银行帐户不能为空"},
};

INSTANTIATE_TEST_SUITE_P(Checks, SalesSaveRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalesSave, NegativeQuantityAndABlankLastLinePass)
{
    auto& w = openSale();
    putLine(w, "P1", -1, 100);
    w.dw_2->store()->insertRow(0);
    sellTo(w, "K1");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT sl AS v FROM ywdjmx")), "-1");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f', je, yk) FROM ywdj")), "-100.00/-100.00");
}

// A stored sale whose lines were all deleted keeps no total.
TEST_F(SalesSave, SaleWithoutLinesIsStoredWithNoTotal)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    sellTo(w, "K1", 30);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");

    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    click(w, "cb_3");
    EXPECT_EQ(said(), "请确认是否删除当前行?|数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f', je, yk) FROM ywdj")), "0.00/-30.00");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "0");
    EXPECT_EQ(stock("P1"), "10.000@80.0000");
}

// A partner whose name is null leaves the sale without a summary; a code of no partner writes
// the text with nothing between the brackets.
TEST_F(SalesSave, TheSummaryFollowsThePartnersName)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K0', NULL)"));
    const struct {
        const char* orderno;
        const char* zy;
    } cases[] = {{"K0", "NULL"}, {"NOSUCH", "销售: 到[]"}, {"K1", "销售: 到[华强电讯]"}};
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderno);
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QString::fromLatin1(c.orderno)), 1);
        w.if_changed = true;
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT coalesce(zy, 'NULL') FROM ywdj")), QString::fromUtf8(c.zy));
    }
}

// Serials scanned key by key and the sale saved with the mouse: a serial on three lines is told
// twice and nothing is stored; a serial sold before is told as it is scanned, and again, as a
// warning the save goes on after.
TEST_F(SalesSave, ScannedSerialsAreToldInTheOrderTheyAreFound)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                        " ('JH1', 1, '01', 'P1', 1, 80, 'A'), ('JH1', 1, '01', 'P1', 1, 80, 'S'),"
                        " ('XS0', 2, '01', 'P1', 1, 100, 'S')"));
    auto& w = openSale();
    for (int row = 1; row <= 3; ++row)
        test::typeInto(*w.dw_2, row, u"ywdjmx_wb1", QStringLiteral("A"));
    said();
    test::contract::ContractFixture::press(w, "cb_3");
    EXPECT_EQ(said(), "手机串号:[A]有重复，请检查！|手机串号:[A]有重复，请检查！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE lx = 2")), "0");

    ui.dialogs.answer(2);   // No: closed unsaved
    rt::close(&w);
    said();
    auto& sale = openSale();
    test::typeInto(*sale.dw_2, 1, u"ywdjmx_wb1", QStringLiteral("S"));
    EXPECT_EQ(said(), "手机串号:S已经销售出库,请检查");
    EXPECT_EQ(sale.dw_2->store()->item(1, u"spdm").toString(), "P1");
    test::contract::ContractFixture::press(sale, "cb_3");
    EXPECT_EQ(said(), "该手机串号[S已经出库，请检查是否输入正确！|数据已保存成功!");
}

// A serial scanned into the last line while the number is blank: the line is completed, and
// the next line is refused with the add-line button's message.
TEST_F(SalesSave, ASerialCompletingTheLastLineUnderABlankNumberAddsNoLine)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('JH1', 1, '01', 'P1', 1, 80, 'A')"));
    auto& w = openSale();
    test::typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();
    test::typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QStringLiteral("A"));
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_wb1").toString(), "A");
    EXPECT_EQ(w.dw_2->store()->item(1, u"cbdj").toDecimal(), rt::Decimal(80));
}

} // namespace
