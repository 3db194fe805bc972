// The drop-downs of the condition and filter grids open as their child lists are drawn: their
// children have no header band, so the open list shows its entries from its top edge, with no
// strip of headings above them.
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One drop-down cell to test, by the program definition of its grid and the column it belongs to.
struct DropDownCell {
    const char* definition;
    const char* column;
};

class DropDownHeadings : public ::testing::TestWithParam<DropDownCell> {};

// Builds a grid from the program's own definition, opens the drop-down of one cell as the cursor
// would, and measures where the entries begin.
TEST_P(DropDownHeadings, TheOpenListShowsNoHeadingStrip)
{
    const DropDownCell& cell = GetParam();
    QWidget window;
    window.resize(900, 300);
    // The window is the parent and deletes the grid when the test ends.
    auto* grid = new rt::list::ListControl(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 3800, 1100}, &window);
    ASSERT_EQ(grid->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(cell.definition)), 1)
        << grid->lastError().toStdString();
    rt::list::ListInstance* child = grid->getChild(QString::fromLatin1(cell.column));
    ASSERT_NE(child, nullptr);
    // The child list is given entries so that there is something to open, and the grid below a row
    // so that there is a cell to enter.
    for (int i = 0; i < 3; ++i)
        ASSERT_GT(child->store()->insertRow(0), 0);
    ASSERT_GT(grid->store()->insertRow(0), 0);
    window.show();
    QApplication::setActiveWindow(&window);
    // The window has to be active before the grid takes the focus, or the editor of the cell would
    // not become the focus widget searched from below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    ASSERT_EQ(grid->setRow(1), 1);
    ASSERT_EQ(grid->setColumn(QString::fromLatin1(cell.column)), 1);
    QApplication::processEvents();
    QComboBox* box = nullptr;
    // The focus can be on the box itself or on a widget inside it, such as its line edit, so the
    // search climbs through the parents.
    for (QWidget* w = QApplication::focusWidget(); w && !box; w = w->parentWidget())
        box = qobject_cast<QComboBox*>(w);
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QApplication::processEvents();
    auto* entries = qobject_cast<QTableView*>(box->view());
    ASSERT_NE(entries, nullptr);
    ASSERT_TRUE(entries->isVisible());
    EXPECT_FALSE(entries->horizontalHeader()->isVisible());
    // A visible header pushes the viewport down by its height. With none, the viewport starts
    // right below the frame, so its top equals the frame width.
    EXPECT_EQ(entries->viewport()->mapTo(entries, QPoint(0, 0)).y(), entries->frameWidth());
    box->hidePopup();
}

const DropDownCell kCells[] = {
    {"dw_condition", "s_field"},
    {"dw_condition", "s_value"},
    {"d_filter", "filter_colname"},
    {"d_filter", "filter_coldata"},
};

INSTANTIATE_TEST_SUITE_P(ConditionAndFilterGrids, DropDownHeadings, ::testing::ValuesIn(kCells),
                         [](const auto& info) {
                             // Names each case after its cell, as in dw_condition_s_field; test
                             // names may hold only letters, digits and underscores.
                             return std::string(info.param.definition) + "_" + info.param.column;
                         });

} // namespace
