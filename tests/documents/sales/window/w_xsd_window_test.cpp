// The sales window's frame: its size rules, the step buttons' switch, the window functions
// nothing calls, and the buttons that open other windows.
#include "sales_window_fixture.h"

#include "pickers/products/transfer/product_transfer.h"
#include "pickers/products/tree/category_tree_pickers.h"

#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "sideways_offsets.h"

#include <QApplication>

#include <utility>

namespace {

using test::putLine;
using test::SalesWindowFixture;

class SalesWindowFrame : public SalesWindowFixture {};

// The lines and both frames follow the window's size; the header and the receipt part keep
// their design places.
TEST_F(SalesWindowFrame, ResizeStretchesTheLinesAndTheirFrames)
{
    auto& w = openSale();
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    for (const auto& [width, height] : {std::pair{4128, 2536}, std::pair{4528, 2836}}) {
        w.setSize(width, height);
        EXPECT_EQ(geometry("gb_1").width, w.width() - 130);
        EXPECT_EQ(geometry("gb_1").height, 884);
        EXPECT_EQ(geometry("gb_2").width, w.width() - 130);
        EXPECT_EQ(geometry("gb_2").height, w.height() - 41 - 884 - 250);
        EXPECT_EQ(geometry("dw_2").width, geometry("gb_2").width - 90);
        EXPECT_EQ(geometry("dw_2").height, geometry("gb_2").height - 96 - 150);
        EXPECT_EQ(geometry("dw_1"), (rt::UnitRect{91, 240, 2542, 740}));
        EXPECT_EQ(geometry("dw_3"), (rt::UnitRect{2693, 240, 1289, 740}));
    }
    // Far too small: nothing gets a negative size.
    w.setSize(200, 200);
    EXPECT_EQ(geometry("dw_2").height, 0);
}

// The lines show their left edge, 行号 and 仓库 in sight, when the window opens and after a
// stored sale is loaded into them.
TEST_F(SalesWindowFrame, TheLinesShowTheirLeftEdgeAtOpeningAndAfterALoad)
{
    auto& w = openSale();
    w.widget()->window()->show();
    QApplication::processEvents();
    const auto leftEdge = [&](const char* when) {
        const test::SidewaysOffsets offsets = test::sidewaysOffsets(*w.dw_2);
        EXPECT_EQ(offsets.rows, 0) << when;
        EXPECT_EQ(offsets.headings, 0) << when;
    };
    leftEdge("at opening");
    putLine(w, "P1", 1, 100);
    saveUnchanged(w);
    click(w, "cb_1");
    QApplication::processEvents();
    leftEdge("a new sale");
    click(w, "cb_10");
    QApplication::processEvents();
    ASSERT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), u"P1");
    leftEdge("a stored sale loaded");
}

TEST_F(SalesWindowFrame, StepButtonsAreSwitchedOffAndOnAgain)
{
    auto& w = openSale();
    w.wf_butdi();
    EXPECT_TRUE(w.if_add);
    for (const char* button : {"cb_10", "cb_11", "cb_12", "cb_13"})
        EXPECT_FALSE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
    w.wf_buten();
    EXPECT_FALSE(w.if_add);
    for (const char* button : {"cb_10", "cb_11", "cb_12", "cb_13"})
        EXPECT_TRUE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
}

TEST_F(SalesWindowFrame, TheFunctionsNothingCallsAnswerEmpty)
{
    auto& w = openSale();
    EXPECT_EQ(w.wf_flhj(QStringLiteral("XS1")), "");
    // There is no table of sales targets: every salesman lacks one.
    EXPECT_EQ(w.wf_dj(QStringLiteral("01"), 10.0f), 0.0f);
    EXPECT_EQ(said(), "该业务员无销售指标,请检查!");
    EXPECT_EQ(ui.dialogs.messages().back().title, "销售单录入");
}

// The target's row is found by its code with the blanks around it removed; the argument is
// taken as given, so one with blanks of its own finds none.
TEST_F(SalesWindowFrame, TheTargetPriceTrimsTheStoredCodeOnly)
{
    exec(QStringLiteral("CREATE TABLE xszb (ywydm VARCHAR(10), xszb DECIMAL(15,2), ysje DECIMAL(15,2));"
                        "INSERT INTO xszb VALUES (' 01 ', 4, 20000)"));
    auto& w = openSale();
    EXPECT_FLOAT_EQ(w.wf_dj(QStringLiteral("01"), 100.0f), 116.5f);
    EXPECT_EQ(w.wf_dj(QStringLiteral(" 01"), 100.0f), 0.0f);
    EXPECT_EQ(said(), "该业务员无销售指标,请检查!");
}

TEST_F(SalesWindowFrame, EmptyLinesGetALineOnFocusAndBeforeThePicker)
{
    auto& w = openSale();
    w.dw_2->store()->deleteRow(1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
}

// 商品选择 on a sale without lines adds the first one, then opens the sales product picker,
// which writes into this window's lines.
TEST_F(SalesWindowFrame, ProductChoiceStartsALineAndOpensTheSalesPicker)
{
    pickers::registerCategoryTreePickers(rt::windowClasses());
    auto& w = openSale();
    w.dw_2->store()->deleteRow(1);
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_xsd"), [&](rt::Window& picker) {
        opened = true;
        rt::close(&picker);
    });
    click(w, "cb_14");
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

// A product the picker hands over fills the blank line and counts as an edit.
TEST_F(SalesWindowFrame, APickedProductFillsTheBlankLineAndMarksTheSale)
{
    auto& w = openSale();
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("P1")), pickers::TransferOutcome::Written);
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1");
    EXPECT_EQ(w.dw_2->store()->item(1, u"zkdj").toDecimal().toString(), "100.00");
    EXPECT_TRUE(w.if_changed);
}

// The serial import does not exist yet: its button opens nothing and changes nothing.
TEST_F(SalesWindowFrame, SerialImportWithoutItsWindowLeavesTheSale)
{
    auto& w = openSale();
    click(w, "cb_17");
    EXPECT_FALSE(w.if_changed);
    EXPECT_EQ(said(), "");
}

} // namespace
