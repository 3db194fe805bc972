// The purchase return: the number, the lines as the operator enters them (a handset priced
// at its purchase, products at their purchase price), and the save with each line's own
// warehouse and the refund row.
#include "tests/documents/returns/return_fixture.h"

#include "tests/documents/support/lines_cursor.h"
#include "tests/documents/support/lines_shown.h"
#include "tests/runtime/list/views/typing.h"

#include "ui/testing/window_test_support.h"
#include "widgets/edit_mask.h"

#include "operator_input.h"

#include "list/views/grid_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using test::ReturnFixture;

class PurchaseReturn : public ReturnFixture {
protected:
    documents::purchase_return::w_jh_th& openWithLine()
    {
        auto& w = openPurchaseReturn();
        w.dw_2->store()->insertRow(0);
        return w;
    }
};

// What the line grid shows in the column headed `heading` of line `row`.
QString shownUnder(documents::purchase_return::w_jh_th& w, int row, const QString& heading)
{
    return test::shownUnder(*w.dw_2, row, heading);
}

// The price and the amount are shown as they are, whole: no grouping that cuts a seven-digit
// price short, no ".00" for nothing.
TEST_F(PurchaseReturn, ThePriceAndTheAmountShowWithoutAFormatOfTheirOwn)
{
    auto& w = openWithLine();
    w.widget()->show();
    EXPECT_TRUE(shownUnder(w, 1, QStringLiteral("金额")).startsWith(u'0')) << shownUnder(w, 1, QStringLiteral("金额")).toStdString();
    test::typeIntoCell(*w.dw_2, 1, u"zkdj", QStringLiteral("1234567"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const char* heading : {"单价", "金额"}) {
        const QString shown = shownUnder(w, 1, QString::fromUtf8(heading));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("1234567"))) << heading << " " << shown.toStdString();
        EXPECT_FALSE(shown.contains(u',')) << heading << " " << shown.toStdString();
    }
}

TEST_F(PurchaseReturn, OpensANewReturnNumberedAmongTheDaysReturns)
{
    for (const char* djhm : {"JTH20140411001", "JTH20140411002", "JTH20140411003"})
        storeDocument(djhm, 42, "2014-04-11");
    storeDocument("JTH20140411004", 42, "2014-04-01");
    auto& w = openPurchaseReturn();
    EXPECT_EQ(header(w, u"djhm") + '|' + header(w, u"lx"), "JTH20140411005|42");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.dw_3->isVisible());
    EXPECT_TRUE(w.dw_1->findChild<QWidget*>(QStringLiteral("b_dh"))->isEnabled());
    ASSERT_EQ(w.dw_4->store()->rowCount(), 5);
    EXPECT_TRUE(w.dw_4->store()->item(1, u"ywdj_djhm").isNull());
    EXPECT_EQ(w.dw_4->store()->item(2, u"ywdj_djhm").toString(), "JTH20140411003");
}

// A typed number another document holds is taken as typed, without a word; the save, which
// cannot store it under that key, tells it is taken and stores nothing.
TEST_F(PurchaseReturn, ATypedNumberOfAnotherDocumentIsTakenAndTheSaveRefusesIt)
{
    storeDocument("JTH20140410001", 42, "2014-04-10");
    storeDocument("XS20140410001", 2, "2014-04-10");
    auto& w = openPurchaseReturn();
    for (const char* typed : {"JTH20140410001", "XS20140410001"}) {
        EXPECT_EQ(w.dw_1->setText(1, u"djhm", QString::fromLatin1(typed)), 1) << typed;
        EXPECT_EQ(said(), "");
        EXPECT_TRUE(w.if_changed && w.if_xjchanged);
    }
    fillHeader(w, "G1");
    putLine(w, "P1", 1, 10, nullptr);
    click(w, "cb_3");
    EXPECT_EQ(said(), "该单据号码已存在!请检查!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE lx = 42")), "1");
}

// The due date is a plain edit: the operator types the date as text, with no mask to fill.
TEST_F(PurchaseReturn, TheDueDateIsAPlainEditTheOperatorTypesADateInto)
{
    auto& w = openPurchaseReturn();
    ASSERT_TRUE(test::cursorInto(w, *w.dw_1, 1, u"qx"));
    rt::testing::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(qobject_cast<rt::widgets::EditMask*>(editor), nullptr);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(edit, nullptr) << editor->metaObject()->className();
    EXPECT_EQ(edit->inputMask(), "");
    edit->selectAll();
    rt::list::test::typeText(edit, QStringLiteral("2014-05-06"));
    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 5, 6));
    EXPECT_EQ(said(), "");
}

TEST_F(PurchaseReturn, AProductTakesItsPurchasePriceAndAmountsAreExact)
{
    auto& w = openWithLine();
    type(w, 1, u"spdm", "P1");
    EXPECT_EQ(cell(w, 1, u"zkdj") + '|' + cell(w, 1, u"dj") + '|' + cell(w, 1, u"cbdj") + '|' + cell(w, 1, u"yfje"),
              "100.00|100.00|100.00|100.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    type(w, 1, u"zkdj", "19.99");
    type(w, 1, u"sl", "3");
    EXPECT_EQ(cell(w, 1, u"yfje"), "59.97");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(PurchaseReturn, ASerialIsPricedAtItsLastPurchaseElseAtThePurchasePrice)
{
    storeDocument("JH1", 1, "2014-01-01", {"BOUGHT1"}, 1400);
    storeDocument("JH2", 1, "2014-01-05", {"BOUGHT1"}, 1500);
    storeDocument("QC1", 111, "2014-01-01", {"OPENING1"}, 90);
    auto& w = openWithLine();
    w.dw_2->store()->insertRow(0);
    // Blanks around the serial find it by its trimmed text; the cell keeps what was typed.
    EXPECT_EQ(type(w, 1, u"ywdjmx_wb1", " BOUGHT1 "), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), " BOUGHT1 ");
    EXPECT_EQ(cell(w, 1, u"spdm") + '|' + cell(w, 1, u"spxx_spmc") + '|' + cell(w, 1, u"zkdj") + '|' + cell(w, 1, u"dj")
                  + '|' + cell(w, 1, u"yfje"),
              "P1|手机一|1500.00|1500.00|1500.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    // Only on opening stock: no purchase line, so the product's purchase price, never 0.
    type(w, 2, u"ywdjmx_wb1", "OPENING1");
    EXPECT_EQ(cell(w, 2, u"zkdj"), "100.00");
}

TEST_F(PurchaseReturn, AnUnknownSerialIsToldAndAccepted)
{
    auto& w = openWithLine();
    EXPECT_EQ(type(w, 1, u"ywdjmx_wb1", "NOSUCH"), 1);
    EXPECT_EQ(said(), "手机串号:NOSUCH未入库,请检查");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), "NOSUCH");
    EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
}

TEST_F(PurchaseReturn, EachLineLeavesItsOwnWarehouseAndTheHeaderTakesTheFirst)
{
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 5, 100), ('02', 'P1', 5, 100)"));
    auto& w = openPurchaseReturn();
    fillHeader(w, "G1", "02");
    putLine(w, "P1", 1, 100, nullptr, "01");
    putLine(w, "P1", 2, 100, nullptr, "02");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || ckdm || '|' || zy || '|' || printf('%.2f', je) FROM ywdj")),
              "42|01|退货: 由[华强电讯]|300.00");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || ckdm AS v FROM ywdjmx ORDER BY id")), "42:01,42:02");
    EXPECT_EQ(stock("P1", "01").left(5), "4.000");
    EXPECT_EQ(stock("P1", "02").left(5), "3.000");
    EXPECT_EQ(logged(), "进货退货单数据维护成功!");
}

TEST_F(PurchaseReturn, TheRefundRowIsNumberedAndNamedForTheReturn)
{
    auto& w = openPurchaseReturn();
    fillHeader(w, "G1");
    putLine(w, "P1", 1, 100);
    refund(w, -30);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT fkje || '|' || xjdjhm || '|' || kmdm || '|' || zy FROM xjdj")),
              "-30|THJHK20140411001|进货退货款|进货退货款[退货单:JTH20140411001]");
    // The return keeps no outstanding amount: yk stays empty, not the 70 the refund leaves.
    EXPECT_EQ(text(QStringLiteral("SELECT yk IS NULL FROM ywdj")), "1");
    // Nor does a save with nothing edited write one.
    click(w, "cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT yk IS NULL FROM ywdj")), "1");
}

struct Refusal {
    const char* name;
    bool stored;   // the return is stored before the refund is typed
    void (*edit)(documents::DocumentWindow&);
    const char* message;
};

class PurchaseReturnRefusal : public PurchaseReturn, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PurchaseReturnRefusal, WritesNothingMore)
{
    auto& w = openPurchaseReturn();
    fillHeader(w, "G1");
    putLine(w, "P1", 1, 100);
    if (GetParam().stored) {
        click(w, "cb_3");
        ASSERT_EQ(said(), "数据已保存成功!");
    }
    refund(w, -100);
    GetParam().edit(w);
    click(w, "cb_3");
    EXPECT_EQ(said(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(storedCount(), GetParam().stored ? "1/1/0" : "0/0/0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseReturnRefusal,
    ::testing::Values(
        Refusal{"FullSaveWithoutAccount", false, [](auto& w) { EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", rt::Value()), 1); },
                "收款帐户不能为空"},
        Refusal{"RefundAloneWithoutAccount", true, [](auto& w) { EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", rt::Value()), 1); },
                "帐户不能为空"},
        Refusal{"RefundAloneWithoutSupplier", true,
                [](auto& w) { EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1); }, "客户不能为空"},
        Refusal{"NoSupplier", false,
                [](auto& w) {
                    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1);
                    w.markLinesChanged();
                },
                "供应商不能为空"},
        Refusal{"EmptyQuantity", false, [](auto& w) { EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Value()), 1); },
                "退货数量不能为空"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
