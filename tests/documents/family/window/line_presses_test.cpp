// The operator's presses into a document's lines. A double-click opens the member's product
// picker from the cells that name the product, whatever the line holds, and from nowhere else:
// another cell, a heading, the room below the lines. A click into empty lines starts the first
// line, its cursor in the new line's column wherever the click fell, or under a blank number
// says why it starts none; a click on a heading sorts nothing. 商品选择 on lines that are empty while the number is
// blank tells why no line was added, and the picker opens all the same. Quick copy without a
// filled current line tells why and opens no dialog.
#include "contract_fixture.h"
#include "list_presses.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>

#include <optional>

namespace {

using test::contract::ContractFixture;
using test::contract::PickerStandIn;

struct DoubleClickCase {
    const char* window;
    const char* picker;
    const char* object;   // null: the room below the lines
    int row;              // 0: the headings
    bool opens;
};

void PrintTo(const DoubleClickCase& c, std::ostream* out)
{
    *out << c.window << " " << (c.object ? c.object : "below the lines") << " of row " << c.row;
}

// The member's window with a stand-in for its picker and P1 typed into its one line.
class LinesWithAProduct : public ContractFixture {
protected:
    documents::DocumentWindow& openWithP1(const char* window, const char* picker)
    {
        auto& w = openMember(test::contract::member(window));
        // The picker itself where an earlier test of this program registered it.
        rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(picker));
        if (w.dw_2->store()->rowCount() == 0)
            press(w, "cb_5");
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        ContractFixture::typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("P1"));
        return w;
    }
};

class LineDoubleClick : public LinesWithAProduct, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(LineDoubleClick, OpensTheProductPickerOnlyFromTheProductCells)
{
    const DoubleClickCase& c = GetParam();
    auto& w = openWithP1(c.window, c.picker);
    bool opened = false;
    if (c.opens)
        ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
            opened = true;
            rt::close(&picker);
        });

    if (c.object)
        test::doubleClickObject(*w.dw_2, c.row, c.object);
    else
        test::doubleClickBelowRows(*w.dw_2);

    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(rt::findWindow(QString::fromLatin1(c.picker)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, LineDoubleClick,
    ::testing::Values(DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_xh", 1, true},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_spmc", 1, true},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spdm", 1, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "sl", 1, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", "spxx_xh_t", 0, false},
                      DoubleClickCase{"w_xsd", "w_sel_cpxx_xsd", nullptr, 0, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spdm", 1, true},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spxx_xh", 1, true},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spxx_spmc", 1, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "ywdjmx_wb1", 1, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", "spdm_t", 0, false},
                      DoubleClickCase{"w_jh_th", "w_sel_cpxx_th", nullptr, 0, false},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spdm", 1, true},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spxx_xh", 1, true},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", "spxx_spmc", 1, false},
                      DoubleClickCase{"w_xsd_th", "w_sel_cpxx_xsd_th", nullptr, 0, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_xh", 1, true},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_spmc", 1, true},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spdm", 1, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", "spxx_xh_t", 0, false},
                      DoubleClickCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", nullptr, 0, false}));

struct PickedByDoubleClick {
    const char* window;
    const char* picker;
    const char* object;
};

class LinePickerAfterTheDoubleClick : public LinesWithAProduct,
                                      public ::testing::WithParamInterface<PickedByDoubleClick> {};

// The picker a double-click opens runs its loop, and changes the lines, only once the toolkit
// has delivered the double-click to the cell's editor: within it, the editor went under it.
TEST_P(LinePickerAfterTheDoubleClick, OpensOnceTheDoubleClickIsDelivered)
{
    const PickedByDoubleClick& c = GetParam();
    auto& w = openWithP1(c.window, c.picker);
    std::optional<bool> openedWhileDelivering;
    ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
        openedWhileDelivering = test::deliveringDoubleClick();
        // What a choice of two products does to the lines.
        EXPECT_GT(w.dw_2->store()->insertRow(0), 0);
        EXPECT_GT(w.dw_2->store()->insertRow(0), 0);
        rt::close(&picker);
    });
    test::clickObject(*w.dw_2, 1, c.object);
    test::doubleClickObject(*w.dw_2, 1, c.object);
    ASSERT_TRUE(openedWhileDelivering.has_value()) << "the picker opened";
    EXPECT_FALSE(*openedWhileDelivering);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 3);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), u"P1");
}

INSTANTIATE_TEST_SUITE_P(Members, LinePickerAfterTheDoubleClick,
                         ::testing::Values(PickedByDoubleClick{"w_xsd", "w_sel_cpxx_xsd", "spxx_xh"},
                                           PickedByDoubleClick{"w_ysd", "w_sel_cpxx", "spxx_xh"},
                                           PickedByDoubleClick{"w_bjd", "w_sel_cpxx_bjd", "spxx_xh"}),
                         [](const auto& info) { return std::string(info.param.window); });

class LineClicks : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineClicks, IntoEmptyLinesStartOneLineAndOnAHeadingKeepTheOrder)
{
    const test::contract::ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    w.dw_1->setFocus();
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(lines.rowCount(), 1);
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(lines.rowCount(), 1) << "a second click into lines that have the focus adds none";

    typeLine(w, m, "Q2", "1");
    typeLine(w, m, "P1", "1");
    ASSERT_EQ(lines.rowCount(), 2);
    test::clickObject(*w.dw_2, 0, "spdm_t");
    EXPECT_EQ(lines.item(1, u"spdm").toString() + u',' + lines.item(2, u"spdm").toString(), u"Q2,P1");
}

INSTANTIATE_TEST_SUITE_P(Members, LineClicks, ::testing::Values("w_xsd", "w_jh_th", "w_xsd_th", "w_ckdb_pl"));

class LineClickOnTheFirstLinesCell : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A click into empty lines where their first line's 数量 comes to stand starts that line with
// the cursor in the column a new line starts in, as a click below the rows does; the cell
// under the pointer does not take it.
TEST_P(LineClickOnTheFirstLinesCell, LeavesTheCursorInTheNewLinesColumn)
{
    auto& w = openMember(test::contract::member(GetParam()));
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    w.dw_1->setFocus();
    test::clickWhereFirstRowStands(*w.dw_2, "sl");
    ASSERT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(w.dw_2->getRow(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), QString::fromLatin1(w.member().newLineColumn));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && w.dw_2->isAncestorOf(focus)) << "the new line's editor has the keys";
}

INSTANTIATE_TEST_SUITE_P(Members, LineClickOnTheFirstLinesCell, ::testing::Values("w_cprk", "w_ylly", "w_xsd", "w_ysd_cktz"));

class LineClicksUnderABlankNumber : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// Under a blank number the click into empty lines starts none: it says why and puts the
// cursor back into the header.
TEST_P(LineClicksUnderABlankNumber, SayWhyNoLineStartsAndGoBackToTheHeader)
{
    auto& w = openMember(test::contract::member(GetParam()));
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    ContractFixture::typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(lines.rowCount(), 0);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == w.dw_1 || w.dw_1->isAncestorOf(focus)) << "the cursor goes back to the header";
}

INSTANTIATE_TEST_SUITE_P(Members, LineClicksUnderABlankNumber,
                         ::testing::Values("w_xsd", "w_jh_th", "w_xsd_th", "w_ckdb_pl", "w_jhtj", "w_ysd_qckc"));

// A line button of a member's window; for 商品选择 the picker it opens and the lines it fills.
struct LineButtonCase {
    const char* window;
    const char* button;
    const char* picker = nullptr;
    const char* lines = "dw_2";
};

void PrintTo(const LineButtonCase& c, std::ostream* out)
{
    *out << c.window << " " << c.button;
}

class ProductChoice : public ContractFixture, public ::testing::WithParamInterface<LineButtonCase> {};

TEST_P(ProductChoice, ABlankNumberIsToldFirstAndThePickerOpensAllTheSame)
{
    const LineButtonCase& c = GetParam();
    auto& w = openMember(test::contract::member(c.window));
    rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(c.picker));
    rt::list::ListStore& lines = *w.control<rt::list::ListControl>(QString::fromLatin1(c.lines))->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    ContractFixture::typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();

    QString toldFirst;
    bool opened = false;
    ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
        opened = true;
        toldFirst = said();
        rt::close(&picker);
    });
    press(w, c.button);

    EXPECT_TRUE(opened);
    EXPECT_EQ(toldFirst, "[单据号码#]不能为空");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(lines.rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Members, ProductChoice,
    ::testing::Values(LineButtonCase{"w_xsd", "cb_14", "w_sel_cpxx_xsd", "dw_2"},
                      LineButtonCase{"w_ysd", "cb_14", "w_sel_cpxx", "dw_2"},
                      LineButtonCase{"w_jhtj", "cb_14", "w_sel_cpxx_tc", "dw_2"},
                      LineButtonCase{"w_wxd", "cb_14", "w_sel_cpxx_wxd", "dw_2"},
                      LineButtonCase{"w_xsd_th", "cb_14", "w_sel_cpxx_xsd_th", "dw_2"},
                      LineButtonCase{"w_jh_th", "cb_14", "w_sel_cpxx_th", "dw_2"},
                      LineButtonCase{"w_cprk", "cb_14", "w_sel_cpxx_cprkd", "dw_2"},
                      LineButtonCase{"w_ysd_cktz", "cb_14", "w_sel_cpxx_kcpd", "dw_2"},
                      LineButtonCase{"w_ysd_qckc", "cb_14", "w_sel_cpxx_qckc", "dw_2"},
                      LineButtonCase{"w_ylly", "cb_14", "w_sel_cpxx_lyd", "dw_2"},
                      LineButtonCase{"w_bjd", "cb_14", "w_sel_cpxx_bjd", "dw_2"},
                      LineButtonCase{"w_xshj", "cb_14", "w_sel_cpxx_xshj", "dw_2"},
                      LineButtonCase{"w_xshj", "cb_18", "w_sel_cpxx_xshj_1", "dw_5"}));

class QuickCopy : public ContractFixture, public ::testing::WithParamInterface<LineButtonCase> {};

TEST_P(QuickCopy, WithoutAFilledCurrentLineItTellsWhyAndOpensNoDialog)
{
    const LineButtonCase& c = GetParam();
    auto& w = openMember(test::contract::member(c.window));
    rt::list::ListStore& lines = *w.dw_2->store();
    if (lines.rowCount() == 0)
        press(w, "cb_5");
    ASSERT_EQ(lines.rowCount(), 1);
    said();
    // A dialog opened here would fail the test: no action waits for it.
    press(w, c.button);
    EXPECT_EQ(said(), "当前记录行还未输入数据");

    while (lines.rowCount() > 0) {
        ui.dialogs.answer(1);   // Yes, delete the line
        press(w, "cb_6");
    }
    said();
    w.dw_1->setFocus();
    press(w, c.button);
    EXPECT_EQ(said(), "你还未选择当前记录行");
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == w.dw_2 || w.dw_2->isAncestorOf(focus)) << "the cursor goes to the lines";
}

INSTANTIATE_TEST_SUITE_P(Members, QuickCopy,
                         ::testing::Values(LineButtonCase{"w_xsd", "cb_15"}, LineButtonCase{"w_ysd", "cb_15"},
                                           LineButtonCase{"w_jh_th", "cb_15"}, LineButtonCase{"w_xsd_th", "cb_15"},
                                           LineButtonCase{"w_ckdb_pl", "cb_15"}, LineButtonCase{"w_ysd_qckc", "cb_16"},
                                           LineButtonCase{"w_cprk", "cb_17"}, LineButtonCase{"w_ylly", "cb_17"}));

} // namespace
