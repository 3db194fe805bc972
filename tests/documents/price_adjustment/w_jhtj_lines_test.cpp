// The adjustment's lines as the operator types them: the product rule, the net price and the
// difference (old price less new price, times the quantity).
#include "adjustment_fixture.h"

#include "documents/price_adjustment/line_entry/adjustment_line_entry.h"
#include "pickers/products/plain/plain_product_pickers.h"

#include "list/views/list_control.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>

namespace {

using documents::price_adjustment::priceDifference;
using test::AdjustmentFixture;

rt::Value decimal(const char* text)
{
    return text ? rt::Value(*rt::Decimal::parse(text)) : rt::Value();
}

TEST(PriceDifference, IsTheOldPriceLessTheNewTimesTheQuantityRoundedThenTheOtherAmount)
{
    const struct {
        const char *zkdj, *je1, *sl, *qtje, *difference;
    } cases[] = {
        {"12.50", "10.00", "1", "0", "2.50"},
        {"12.50", "10.00", "3", "0", "7.50"},
        {"10.00", "12.50", "2", "0", "-5.00"},
        {"10.00", "9.99", "0.333", "0", "0.00"},
        {"10.00", "9.99", "0.333", "1.001", "1.001"},
        {nullptr, "10.00", "1", "0", nullptr},
        {"10.00", nullptr, "1", "0", nullptr},
        {"10.00", "9.00", nullptr, "0", nullptr},
        {"10.00", "9.00", "1", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zkdj ? c.zkdj : "null") + " " + (c.je1 ? c.je1 : "null"));
        const rt::Value got = priceDifference(decimal(c.zkdj), decimal(c.je1), decimal(c.sl), decimal(c.qtje));
        if (!c.difference)
            EXPECT_TRUE(got.isNull());
        else
            EXPECT_EQ(got.toDecimal(), *rt::Decimal::parse(c.difference));
    }
}

class AdjustmentLines : public AdjustmentFixture {};

// Typed key by key: the focus on the empty lines adds one line, a product fills the old and
// the net price and sends the cursor to the quantity, and each edit gives the difference.
TEST_F(AdjustmentLines, AProductAndThePricesTypedGiveTheDifference)
{
    auto& w = openAdjustment();
    w.dw_2->setFocus();
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);

    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P3"));
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "12.50");
    EXPECT_EQ(lineCell(w, 1, u"dj"), "12.50");
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "0.00");
    EXPECT_EQ(lineCell(w, 1, u"spxx_spmc"), "手机三");
    EXPECT_EQ(lineCell(w, 1, u"spxx_dw"), "部");
    EXPECT_TRUE(w.if_changed);

    typeInto(*w.dw_2, 1, u"ywdjmx_je1", QStringLiteral("10"));
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "2.50");
    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("3"));
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "7.50");

    // Another product keeps the difference; the next price typed gives it anew.
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P1"));
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "117.00");
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "7.50");
    typeInto(*w.dw_2, 1, u"zkdj", QStringLiteral("8"));
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "-6.00");
    typeInto(*w.dw_2, 1, u"ywdjmx_je1", QStringLiteral("12.50"));
    typeInto(*w.dw_2, 1, u"zkdj", QStringLiteral("10"));
    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("2"));
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "-5.00");
    EXPECT_EQ(said(), "");

    // Leaving the lines totals the differences into the header; the payment row is not
    // thereby marked to be written again.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(w, u"je"), "-5.00");
    EXPECT_FALSE(w.if_xjchanged);
}

TEST_F(AdjustmentLines, TheProductRuleLeavesTheCursorInTheQuantity)
{
    auto& w = openAdjustment();
    w.dw_2->store()->insertRow(0);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P3")), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
}

// A stored rate of 17 divides the looked-up and the typed old price, a null rate keeps it; a
// code of no product gives an old price of 0 and empty names, without a word.
TEST_F(AdjustmentLines, TheNetPriceFollowsTheRateAndAnUnknownCodeGivesNothing)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                        " ('P4', '手机四', 'X4', '台', 'zzsys', '01', '001', 150, 117)"));
    auto& w = openAdjustment();
    rt::list::ListStore& lines = *w.dw_2->store();
    // A stored rate divides; a line without one takes the price itself, looked up or typed.
    const struct {
        rt::Value zk;
        const char* lookedUp;
        const char* typed;
        const char* net;
    } rates[] = {{rt::Decimal(17), "100.00", "58.50", "50.00"}, {rt::Value(), "117.00", "58.505", "58.51"}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.lookedUp);
        lines.insertRow(0);
        EXPECT_EQ(lines.setItem(1, u"zk", rate.zk), 1);
        EXPECT_EQ(w.dw_2->setRow(1), 1);
        ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P4")), 1);
        EXPECT_EQ(lineCell(w, 1, u"dj"), rate.lookedUp);
        ASSERT_EQ(w.dw_2->setText(1, u"zkdj", QString::fromLatin1(rate.typed)), 1);
        EXPECT_EQ(lineCell(w, 1, u"dj"), rate.net);
        lines.deleteRow(1);
    }

    lines.insertRow(0);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("NONE")), 1);
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "NONE");
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "0.00");
    EXPECT_EQ(lineCell(w, 1, u"spxx_spmc"), "");
    EXPECT_EQ(lineCell(w, 1, u"spxx_xh"), "");
    EXPECT_EQ(lineCell(w, 1, u"spxx_dw"), "");
    EXPECT_EQ(said(), "");
}

// The focus on the empty lines of an adjustment without number adds none and says why.
TEST_F(AdjustmentLines, TheFocusOnTheLinesNeedsANumber)
{
    auto& w = openAdjustment();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("  ")), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(said(), "[单据号码#]不能为空");
}

// Enter on the focused 增行 adds one line, as a click does, with the cursor in its product
// code; the focus coming back to lines that exist adds none.
TEST_F(AdjustmentLines, EnterOnTheAddButtonAddsOneLineAtItsProductCode)
{
    auto& w = openAdjustment();
    QWidget* add = w.control(QStringLiteral("cb_5"));
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Return);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

// A double-click on a line, on its product's model or name too, opens no product picker (a
// picker opened would fail the test as a window no step waits for).
TEST_F(AdjustmentLines, ADoubleClickOnALineStartsNothing)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openAdjustment();
    press(w, "cb_5");
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P3"));
    for (const char16_t* column : {u"spxx_xh", u"spxx_spmc"}) {
        const QRect place = w.dw_2->objectRect(1, column);
        ASSERT_FALSE(place.isEmpty());
        QWidget* target = w.dw_2->childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.dw_2, place.center()));
        target = w.dw_2->childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(w.dw_2, place.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }
    QApplication::processEvents();
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_tc")), nullptr);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

// 删行 asks first; after it the save totals the lines left, without the lines losing the focus.
TEST_F(AdjustmentLines, ADeletedLineLeavesTheTotalOfTheOthers)
{
    auto& w = openAdjustment();
    typeDocument(w, test::contract::member("w_jhtj"), {"P3", "P1"});
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    ui.dialogs.answer(2);
    press(w, "cb_6");
    EXPECT_EQ(said(), "请确认是否删除当前行?");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    ui.dialogs.answer(1);
    press(w, "cb_6");
    said();
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je) FROM ywdj WHERE djhm = '%1'").arg(test::number(w))),
              "25.00");
}

} // namespace

namespace {

using AdjustmentProductChoice = test::AdjustmentFixture;

// 商品选择 over the empty lines of an adjustment whose number is a blank: the number is asked
// for first, and the picker opens after it.
TEST_F(AdjustmentProductChoice, WithoutANumberItTellsSoBeforeThePickerOpens)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openAdjustment();
    expectProductChoiceTellsTheMissingNumberFirst(w, "cb_14", *w.dw_2, "w_sel_cpxx_tc");
}

} // namespace
