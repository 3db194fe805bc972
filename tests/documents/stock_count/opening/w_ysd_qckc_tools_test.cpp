// The opening stock's line tools as the operator uses them: the first line added by entering
// the empty list, the refusal without a number, the Enter walk, scanning serials down the
// lines, the lines kept in their order, and what 增加 and closing do with the document.
#include "documents/stock_count/opening/w_ysd_qckc.h"
#include "pickers/products/tree/category_tree_pickers.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"

#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using documents::stock_count::w_ysd_qckc;

// Works on the line list through the events the window answers to: getfocus, key_enter and the
// clicks of its buttons. Where the cursor ends up is compared as one text, row and column
// together.
class OpeningStockTools : public test::StockCountFixture {
protected:
    // The category tree pickers are registered because cb_14 opens w_sel_cpxx_qckc by its name.
    void SetUp() override
    {
        StockCountFixture::SetUp();
        pickers::registerCategoryTreePickers(rt::windowClasses());
    }
    w_ysd_qckc& openOpening() { return *dynamic_cast<w_ysd_qckc*>(&open(QStringLiteral("w_ysd_qckc"))); }
    // The Enter rule goes by the current cell, so row and column are set before the event is sent.
    static void enter(w_ysd_qckc& w, int row, const char16_t* column)
    {
        EXPECT_EQ(w.dw_2->setRow(row), 1);
        EXPECT_EQ(w.dw_2->setColumn(column), 1);
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    }
    static QString at(w_ysd_qckc& w)
    {
        return QString::number(w.dw_2->getRow()) + QLatin1Char(':') + w.dw_2->getColumnName();
    }
    static void addLines(w_ysd_qckc& w, int count)
    {
        for (int i = 0; i < count; ++i)
            click(w, "cb_5");
    }
};

// The warehouse code in uckdm counts only when its name is set as well. With 02 and no name the
// line falls back to 01; with the name it takes 02.
TEST_F(OpeningStockTools, EnteringTheEmptyListAddsItsFirstLineInTheCurrentWarehouse)
{
    struct Case {
        const char* uckdm;
        const char* uckmc;
        const char* warehouse;
    };
    for (const Case& c : {Case{"02", "", "01"}, Case{"02", "二号仓", "02"}}) {
        SCOPED_TRACE(c.uckmc);
        // The globals are set before the window opens, so the document and its first line both see
        // them.
        common::globals().uckdm = QString::fromUtf8(c.uckdm);
        common::globals().uckmc = QString::fromUtf8(c.uckmc);
        auto& w = openOpening();
        ASSERT_EQ(w.dw_2->store()->rowCount(), 0);
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
        const rt::list::ListStore& line = *w.dw_2->store();
        ASSERT_EQ(line.rowCount(), 1);
        EXPECT_EQ(line.item(1, u"sl").toDecimal(), rt::Decimal(1));
        EXPECT_EQ(line.item(1, u"zk").toDecimal(), rt::Decimal(1));
        EXPECT_EQ(line.item(1, u"ywdjmx_lx").toInteger(), 111);
        EXPECT_EQ(line.item(1, u"ywdjmx_ckdm").toString(), QString::fromLatin1(c.warehouse));
        // The list is no longer empty, so entering it again must not add a second line.
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
        EXPECT_EQ(line.rowCount(), 1);
        closeUnsaved(w);
    }
}

TEST_F(OpeningStockTools, WithoutANumberNoWayOfAddingALineAddsOne)
{
    auto& w = openOpening();
    // Two spaces count as no number, so the rule must look past blanks and not just test for an
    // empty text.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("  ")), 1);
    click(w, "cb_5");
    // The same button pressed by key. Together with the click and the entry into the list this
    // makes three attempts, hence three messages.
    QTest::keyClick(w.control<QWidget>(QStringLiteral("cb_5")), Qt::Key_Return);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(said(), "[单据号码#]不能为空|[单据号码#]不能为空|[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    // 商品选择 says so too, and opens the picker all the same.
    QString toldFirst;
    bool pickerOpened = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_qckc"), [&](rt::Window& picker) {
        pickerOpened = true;
        // Read inside the picker, which proves that the message came before the picker opened and
        // not after it closed.
        toldFirst = said();
        rt::close(&picker);
    });
    click(w, "cb_14");
    EXPECT_TRUE(pickerOpened);
    EXPECT_EQ(toldFirst, "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    closeUnsaved(w);
}

TEST_F(OpeningStockTools, EnterWalksTheFirstColumnsAndStopsWhereNoInputFollows)
{
    auto& w = openOpening();
    addLines(w, 2);
    // Each row gives the column Enter is pressed in and where the cursor must be afterwards. From
    // spdm the walk goes by spxx_xh to sl and stops there; zkdj leads on to qtje; the other
    // columns keep the cursor.
    const struct {
        const char16_t* column;
        const char* after;
    } walk[] = {
        {u"spdm", "1:spxx_xh"},
        {u"spxx_xh", "1:sl"},
        {u"sl", "1:sl"},
        {u"zkdj", "1:qtje"},
        {u"bz", "1:bz"},
        {u"spxx_spmc", "1:spxx_spmc"},
        {u"ywdjmx_ckdm", "1:ywdjmx_ckdm"},
    };
    for (const auto& c : walk) {
        enter(w, 1, c.column);
        EXPECT_EQ(at(w), QString::fromLatin1(c.after)) << QString::fromUtf16(c.column).toStdString();
    }
    // Pressing Enter in the first of two lines never added a third.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
}

// In the serial column Enter goes down a line instead of across, so a scanner that ends each code
// with Enter fills one line after another.
TEST_F(OpeningStockTools, FiveScansEachEndedByEnterFillFiveLinesAndStayOnTheLast)
{
    auto& w = openOpening();
    addLines(w, 5);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    EXPECT_EQ(w.dw_2->setColumn(u"ywdjmx_wb1"), 1);
    for (int scan = 1; scan <= 5; ++scan) {
        // The text goes to whatever line is current, so a cursor that failed to move would have
        // its serial overwritten by the next scan.
        ASSERT_EQ(w.dw_2->setText(w.dw_2->getRow(), u"ywdjmx_wb1", QStringLiteral("35800000000000%1").arg(scan)), 1);
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    }
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"),
              "358000000000001,358000000000002,358000000000003,358000000000004,358000000000005");
    EXPECT_EQ(at(w), "5:ywdjmx_wb1");
    // The fifth Enter finds no line below; it stays where it is and adds none.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 5);
    closeUnsaved(w);
}

// A click on a heading sorts nothing: the lines stay in the order they were entered.
TEST_F(OpeningStockTools, AClickOnAHeadingKeepsTheLinesInTheirOrder)
{
    auto& w = openOpening();
    // The products are entered as P2 then P1, so that an ascending sort would visibly turn them
    // round.
    addLines(w, 2);
    (void)w.dw_2->setText(1, u"spdm", QStringLiteral("P2"));   // what became of it is read below
    (void)w.dw_2->setText(2, u"spdm", QStringLiteral("P1"));   // what became of it is read below
    // The window has to be shown and its events handled before the heading has a place on the
    // screen to click.
    w.widget()->window()->show();
    QApplication::processEvents();
    const QRect heading = w.dw_2->objectRect(0, QStringLiteral("spdm_t"));
    ASSERT_FALSE(heading.isEmpty());
    QWidget* target = w.dw_2->childAt(heading.center());
    ASSERT_NE(target, nullptr);
    // The click is sent to the innermost widget under the heading, so the point is converted from
    // the list's coordinates to that widget's own.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.dw_2, heading.center()));
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P2,P1");
    closeUnsaved(w);
}

TEST_F(OpeningStockTools, NewWithoutASaveKeepsTheNumberAndCancellingTheCloseKeepsTheWindow)
{
    auto& w = openOpening();
    click(w, "cb_1");
    const QString first = test::number(w);
    click(w, "cb_1");
    // The sequence counts stored documents, and nothing was saved between the two clicks, so the
    // same number comes again.
    EXPECT_EQ(test::number(w), first);
    EXPECT_EQ(first, "QC-140411001");

    // The changed line is what makes closing ask whether to save.
    addLines(w, 1);
    (void)w.dw_2->setText(1, u"spdm", QStringLiteral("P1"));   // what became of it is read below
    // 3 is Cancel, queued before the close because the question is asked during it. The window,
    // its line and its changed mark must all outlast the refused close.
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ysd_qckc")), &w);
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    closeUnsaved(w);
}

} // namespace
