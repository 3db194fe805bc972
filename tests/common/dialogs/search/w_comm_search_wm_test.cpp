// The search-condition dialog under the window manager, clicked through the X server as the
// operator clicks: between the rows of its condition grid once their fields are chosen.
#include "search_dialog_fixture.h"

#include "window_manager_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

class SearchDialogClicks : public test::SearchDialogFixture {
protected:
    // A click at the middle of `row`'s `object` in the grid, through the X server.
    void clickInGrid(int row, QStringView object)
    {
        rt::list::ListControl& grid = *dialog->dw_1;
        const QRect cell = grid.objectRect(row, object);
        ASSERT_FALSE(cell.isEmpty()) << row;
        const QPoint at = grid.mapToGlobal(cell.center());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"),
                                                      QStringLiteral("1")});
        test::settle(300);
    }
};

// Each click moves into a row whose field is chosen, the one way and the other: the value cells
// are adapted to that row's field once the click has reached the field, whose editor then takes
// the keys typed.
TEST_F(SearchDialogClicks, ClicksBetweenTheRowsOfChosenFieldsLandInTheValueCells)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(test::showActive(*dialog->widget()->window()));
    rt::list::ListControl& grid = *dialog->dw_1;
    EXPECT_EQ(grid.setText(1, u"s_field", QStringLiteral("客户")), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.setText(2, u"s_field", QStringLiteral("日期")), 1);
    QCoreApplication::processEvents();

    for (const int row : {1, 2, 1}) {
        clickInGrid(row, u"s_value");
        EXPECT_EQ(grid.getRow(), row);
        EXPECT_EQ(grid.getColumnName(), QStringLiteral("s_value")) << row;
    }
    ASSERT_TRUE(test::typeIntoFocus(QStringLiteral("A1")));
    ASSERT_TRUE(test::pressKey(Qt::Key_Tab));
    test::settle(150);
    EXPECT_EQ(grid.store()->item(1, u"s_value").toString(), QStringLiteral("A1"));
}

} // namespace
