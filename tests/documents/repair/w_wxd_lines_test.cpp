// The repair's lines as the operator types them: the product's prices and cost, the amount
// from the quantity, the line the focus adds, and the total of the fees.
#include "repair_fixture.h"

#include "pickers/products/tree/category_tree_pickers.h"

#include "tests/runtime/list/views/typing.h"

#include "list/views/grid_view.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using test::RepairFixture;
using test::number;

class RepairLines : public RepairFixture {
protected:
    // Types `text` key by key where the cursor of the lines stands, as the operator does
    // without touching the mouse, and leaves the cell with Tab; false when the focus is not in
    // a cell editor of the lines.
    static bool typeAtTheCursor(documents::DocumentWindow& w, const QString& text)
    {
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        if (!editor || !w.dw_2->isAncestorOf(editor) || editor == w.dw_2->gridView())
            return false;
        rt::list::test::typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
        return true;
    }
};

TEST_F(RepairLines, ANewRepairStartsReceivedWithTheBoxesClearAndNoLines)
{
    auto& w = openRepair();
    EXPECT_EQ(number(w), "WX140411001");
    EXPECT_EQ(header(w, u"wb3"), "客户送修");
    for (const char16_t* box : {u"je1", u"je2", u"je3", u"je4"})
        EXPECT_EQ(w.dw_1->store()->item(1, box).toDecimal(), rt::Decimal(1));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.dw_3->isVisible());
}

// The focus on the empty lines adds one line of kind 43 in 01 without marking the repair;
// a product fills prices, cost and names and sends the cursor to the quantity.
TEST_F(RepairLines, AProductTypedFillsPricesCostAndAmount)
{
    auto& w = openRepair();
    w.dw_2->setFocus();
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(lineCell(w, 1, u"sl"), "1.000");
    EXPECT_EQ(lineCell(w, 1, u"ywdjmx_lx"), "43");
    EXPECT_EQ(lineCell(w, 1, u"ywdjmx_ckdm"), "01");
    EXPECT_EQ(lineCell(w, 1, u"ywdjmx_je1"), "0.00");

    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("2"));
    // The operator clicks into 商品代码, types the code and leaves it with Tab.
    rt::list::GridView& grid = *w.dw_2->gridView();
    int spdm = 0;
    while (spdm < grid.model()->columnCount() && grid.model()->headerData(spdm, Qt::Horizontal).toString() != u"商品代码")
        ++spdm;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, spdm)).center());
    ASSERT_TRUE(typeAtTheCursor(w, QStringLiteral("R4")));
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "120.00");
    EXPECT_EQ(lineCell(w, 1, u"dj"), "120.00");
    EXPECT_EQ(lineCell(w, 1, u"cbdj"), "80.00");
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "240.00");
    EXPECT_EQ(lineCell(w, 1, u"spxx_spmc"), "手机四");
    EXPECT_TRUE(w.if_changed);
    // The next keys go into 数量, not into the column after the product code.
    const QString model = lineCell(w, 1, u"spxx_xh");
    ASSERT_TRUE(typeAtTheCursor(w, QStringLiteral("3")));
    EXPECT_EQ(lineCell(w, 1, u"sl"), "3.000");
    EXPECT_EQ(lineCell(w, 1, u"spxx_xh"), model);
    EXPECT_EQ(lineCell(w, 1, u"ysje"), "360.00");
}

// A line whose rate is null takes the sale price itself as its net price.
TEST_F(RepairLines, ALineWithoutARateTakesTheSalePriceAsItsNetPrice)
{
    auto& w = openRepair();
    rt::list::ListStore& lines = *w.dw_2->store();
    lines.insertRow(0);
    EXPECT_EQ(lines.setItem(1, u"zk", rt::Value()), 1);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("R4")), 1);
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "120.00");
    EXPECT_EQ(lineCell(w, 1, u"dj"), "120.00");
}

// 数量 left with Tab: the fee's masked cell shows its value selected, so the fee typed
// replaces it.
TEST_F(RepairLines, TheFeeTypedAfterTheQuantityReplacesItsValue)
{
    auto& w = openRepair();
    typeRepairLine(w, "R4", "1", "30");
    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("2"));
    ASSERT_EQ(w.dw_2->getColumnName(), "ywdjmx_je1");
    ASSERT_TRUE(typeAtTheCursor(w, QStringLiteral("45")));
    EXPECT_EQ(lineCell(w, 1, u"ywdjmx_je1"), "45.00");
}

// A click into the empty lines adds a line and leaves the cursor in its product code, which
// takes the keys typed next and looks the product up.
TEST_F(RepairLines, AClickIntoTheEmptyLinesStartsALineThatTakesTheKeys)
{
    auto& w = openRepair();
    rt::list::GridView& grid = *w.dw_2->gridView();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->rect().center());
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    ASSERT_TRUE(typeAtTheCursor(w, QStringLiteral("R4")));
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "R4");
    EXPECT_EQ(lineCell(w, 1, u"zkdj"), "120.00");

    // 增行 pressed with the mouse: the same for the line it adds.
    press(w, "cb_5");
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    ASSERT_TRUE(typeAtTheCursor(w, QStringLiteral("R4")));
    EXPECT_EQ(lineCell(w, 2, u"spdm"), "R4");
}

// The focus adds no line to a repair without number; a date edit gives the repair the next
// number of the new day.
TEST_F(RepairLines, ANumberIsNeededForLinesAndTheDateRenumbers)
{
    auto& w = openRepair();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QString()), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);

    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr) VALUES ('WX140415001', '2014-04-15 00:00:00', 43, 'A')"));
    press(w, "cb_1");
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-15"));
    EXPECT_EQ(number(w), "WX140415002");
}

// The fees, not the amounts, make the total, as the lines lose the focus and at the save.
TEST_F(RepairLines, TheFeesMakeTheTotal)
{
    auto& w = openRepair();
    typeRepairLine(w, "R4", "1", "30");
    typeRepairLine(w, "R4", "1", "45.50");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(w, u"je"), "75.50");
    // The hidden receipt is not thereby marked to be written again.
    EXPECT_FALSE(w.if_xjchanged);

    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ui.dialogs.answer(1);
    press(w, "cb_6");
    said();
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', je) FROM ywdj WHERE djhm = 'WX140411001'")), "45.50");
}

// 商品选择 through the repair picker: the ticked product is appended after a line holding
// one, or fills the empty current line; codes and names only, and the repair counts as
// changed, so closing asks.
TEST_F(RepairLines, TheProductChoiceWritesCodesAndNames)
{
    pickers::registerCategoryTreePickers(rt::windowClasses());
    storeRepair();
    auto& w = openStored("w_wxd");
    const auto pick = [&](const char* code) {
        bool picked = false;
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_wxd"), [&](rt::Window& picker) {
            rt::list::ListStore& products = *picker.control<rt::list::ListControl>(QStringLiteral("dw_1"))->store();
            for (int row = 1; row <= products.rowCount(); ++row)
                if (products.item(row, u"spdm").toString() == QLatin1String(code)) {
                    EXPECT_EQ(products.setItem(row, u"xz", 1), 1);
                    picked = true;
                }
            press(picker, "cb_5");
        });
        press(w, "cb_14");
        EXPECT_TRUE(picked) << code;
    };
    const auto line = [&](int row) {
        return lineCell(w, row, u"spdm") + u'/' + lineCell(w, row, u"spxx_spmc") + u'/' + lineCell(w, row, u"zkdj")
               + u'/' + lineCell(w, row, u"cbdj") + u'/' + lineCell(w, row, u"ysje");
    };
    pick("Q2");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(line(1), "R4/手机四/120.00/80.00/240.00");
    EXPECT_EQ(line(2), "Q2/手机二/0.00/0.00/0.00");
    EXPECT_TRUE(w.if_changed);

    said();
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    ASSERT_FALSE(w.if_changed);
    press(w, "cb_5");
    pick("P1");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 3);
    EXPECT_EQ(line(3), "P1/手机一/0.00/0.00/0.00");
    EXPECT_TRUE(w.if_changed);
    said();
    ui.dialogs.answer(2);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
}

} // namespace

namespace {

using RepairProductChoice = test::RepairFixture;

// 商品选择 over the empty lines of a repair whose number is a blank: the number is asked for
// first, and the repair picker opens after it.
TEST_F(RepairProductChoice, WithoutANumberItTellsSoBeforeThePickerOpens)
{
    pickers::registerCategoryTreePickers(rt::windowClasses());
    auto& w = openRepair();
    expectProductChoiceTellsTheMissingNumberFirst(w, "cb_14", *w.dw_2, "w_sel_cpxx_wxd");
}

} // namespace
