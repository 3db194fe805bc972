// The quotation's lines as the operator types them, the product picker's transfers into them
// and the line buttons.
#include "quotation_fixture.h"

#include "pickers/products/transfer/product_transfer.h"

#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using test::QuotationFixture;

class QuotationLines : public QuotationFixture {
protected:
    // The line's price, factor, discounted price, other amount and amount as "dj/zk/zkdj/qtje/ysje".
    static QString prices(documents::DocumentWindow& w, int row)
    {
        QStringList values;
        for (const char16_t* column : {u"dj", u"zk", u"zkdj", u"qtje", u"ysje"})
            values << w.dw_2->store()->item(row, column).toString();
        return values.join(u'/');
    }
    static QString total(documents::DocumentWindow& w)
    {
        return QString::fromStdString(w.dw_2->store()->item(1, u"compute_3").toDecimal().rounded(2).toString());
    }
};

// Each edit typed key by key prices the line by the sale price through the factor; the
// totals line follows every change.
TEST_F(QuotationLines, TypedValuesPriceTheLine)
{
    auto& w = openQuotation();
    press(w, "cb_5");
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("R9"));
    EXPECT_EQ(prices(w, 1), "99.99/1.00/99.99/0.00/0.00");
    EXPECT_EQ(lineCell(w, 1, u"spxx_spmc") + lineCell(w, 1, u"spxx_xh") + lineCell(w, 1, u"spxx_dw"), "手机九X9部");
    EXPECT_TRUE(w.if_changed);
    struct Step {
        const char16_t* column;
        const char* typed;
        const char* prices;
        const char* total;
    };
    const Step steps[] = {
        {u"zk", "0.85", "99.99/0.85/84.99/0.00/0.00", "0.00"},
        {u"sl", "3", "99.99/0.85/84.99/0.00/254.97", "254.97"},
        {u"qtje", "5", "99.99/0.85/84.99/5.00/259.97", "259.97"},
        {u"zk", "0.9", "99.99/0.90/89.99/5.00/274.97", "274.97"},
        // A product replaced keeps the line's factor.
        {u"spdm", "T10", "10.00/0.90/9.00/5.00/32.00", "32.00"},
        {u"zk", "1", "10.00/1.00/10.00/5.00/35.00", "35.00"},
        {u"dj", "654321.09", "654321.09/1.00/654321.09/5.00/1962968.27", "1962968.27"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        typeInto(*w.dw_2, 1, step.column, QString::fromLatin1(step.typed));
        EXPECT_EQ(prices(w, 1), QString::fromLatin1(step.prices));
        EXPECT_EQ(total(w), QString::fromLatin1(step.total));
    }
    // A code of no product (the drop-down offers none such: the code comes in as text): price
    // 0, empty names, the amount is the other amount.
    ASSERT_EQ(w.dw_2->setColumn(u"spdm"), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("NONE")), 1);
    (void)w.dw_2->acceptText();   // what became of it is read below
    EXPECT_EQ(prices(w, 1), "0.00/1.00/0.00/5.00/5.00");
    EXPECT_EQ(lineCell(w, 1, u"spxx_spmc"), "");
    EXPECT_EQ(said(), "");
}

// A product entered moves the cursor on to the quantity.
TEST_F(QuotationLines, AProductEnteredMovesTheCursorToTheQuantity)
{
    auto& w = openQuotation();
    press(w, "cb_5");
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("R9"));
    // typeInto leaves the cell with Tab; the cursor had gone to sl before that.
    EXPECT_EQ(w.dw_2->setColumn(u"spdm"), 1);
    (void)w.dw_2->setText(1, u"spdm", QStringLiteral("T10"));   // what became of it is read below
    (void)w.dw_2->acceptText();   // what became of it is read below
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
}

// 商品选择 on an empty list adds a line first; the picker's first product fills it, later
// ones append, each priced through the line's factor and marking the quotation changed.
TEST_F(QuotationLines, ThePickerFillsTheBlankLineThenAppends)
{
    auto& w = openQuotation();
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_bjd"), [&](rt::Window& picker) {
        opened = true;
        rt::close(&picker);
    });
    press(w, "cb_14");
    EXPECT_TRUE(opened);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
    activate(w);
    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("2"));
    typeInto(*w.dw_2, 1, u"qtje", QStringLiteral("5"));
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("T10")), pickers::TransferOutcome::Written);
    EXPECT_EQ(prices(w, 1), "10.00/1.00/10.00/5.00/25.00");
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("R9")), pickers::TransferOutcome::Written);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(lineCell(w, 1, u"spdm") + lineCell(w, 2, u"spdm"), "T10R9");
    EXPECT_EQ(lineCell(w, 2, u"spxx_xh"), "X9");

    // Into the blank line of a saved quotation, a product is an edit of it.
    typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("华强电讯"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    press(w, "cb_5");
    ASSERT_FALSE(w.if_changed);
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("T10")), pickers::TransferOutcome::Written);
    EXPECT_EQ(lineCell(w, 3, u"spdm"), "T10");
    EXPECT_TRUE(w.if_changed);
}

// A double-click on the product code or the model opens the picker; on the name or the
// quantity nothing opens (an opening with no action waiting would fail the test).
TEST_F(QuotationLines, ADoubleClickOnTheCodeOrModelOpensThePicker)
{
    auto& w = openQuotation();
    press(w, "cb_5");
    for (const char16_t* column : {u"spdm", u"spxx_xh"}) {
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_bjd"), [&](rt::Window& picker) {
            opened = true;
            rt::close(&picker);
        });
        doubleClick(w, 1, column);
        EXPECT_TRUE(opened) << QString::fromUtf16(column).toStdString();
    }
    for (const char16_t* column : {u"spxx_spmc", u"sl"})
        doubleClick(w, 1, column);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_bjd")), nullptr);
}

// Without a number every click into the empty line list tells it again and gives the header the
// focus; 商品选择 tells it too and still opens the picker, whose first product comes as a line.
TEST_F(QuotationLines, WithoutANumberEachTurnToTheEmptyLinesTellsItAgain)
{
    auto& w = openQuotation();
    said();
    ASSERT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("   ")), 1);
    for (int turn = 1; turn <= 2; ++turn) {
        QWidget* rows = w.dw_2->gridView()->viewport();
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(said(), "[单据号码#]不能为空") << "turn " << turn;
        EXPECT_EQ(w.dw_2->store()->rowCount(), 0) << "turn " << turn;
        EXPECT_TRUE(w.dw_1->isAncestorOf(QApplication::focusWidget())) << "turn " << turn;
    }
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_bjd"), [&](rt::Window& picker) {
        opened = true;
        EXPECT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("T10")), pickers::TransferOutcome::Written);
        rt::close(&picker);
    });
    press(w, "cb_14");
    EXPECT_EQ(said().section(u'|', 0, 0), "[单据号码#]不能为空");
    EXPECT_TRUE(opened);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "T10");
}

// 增行 without a number refuses and gives the header the focus; 删行 answered Yes removes the
// current line, and the row numbers and the total follow.
TEST_F(QuotationLines, AddAndDeleteLines)
{
    auto& w = openQuotation();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("   ")), 1);
    press(w, "cb_5");
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_TRUE(w.dw_1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.dw_1);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("BJ20140411001")), 1);
    typeQuotationLine(w, "R9", "1");
    typeQuotationLine(w, "T10", "3");
    EXPECT_FALSE(w.dw_2->store()->item(1, u"compute_1").isNull());
    EXPECT_EQ(total(w), "129.99");
    typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("华强电讯"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    ASSERT_FALSE(w.if_changed);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ui.dialogs.answer(1);
    press(w, "cb_6");
    EXPECT_EQ(said(), "请确认是否删除当前行?");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(lineCell(w, 1, u"spdm"), "T10");
    EXPECT_EQ(w.dw_2->store()->item(1, u"compute_1").toString(), "1");
    EXPECT_EQ(total(w), "30.00");
    EXPECT_TRUE(w.if_changed);
}

} // namespace
