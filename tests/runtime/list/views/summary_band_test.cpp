// A grid's summary band on screen follows its last row, as the page prints it: right under
// the rows while they leave it room, under the rows' area once they fill it, never over a row.
#include "views_database.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST(SummaryBand, FollowsTheLastRowAsRowsComeAndGo)
{
    ViewsDatabase db;
    rt::testing::UiTestScope ui;
    ListControl grid(QStringLiteral("dw_1"), UnitRect{0, 0, 2000, 1000});
    ASSERT_EQ(grid.setDataObject(db.library(), QStringLiteral("d_views_summed_grid")), 1);
    grid.resize(400, 300);
    grid.show();
    QCoreApplication::processEvents();
    ListStore& rows = *grid.store();
    QWidget* area = grid.gridView()->viewport();

    // Rows kept in the list at each step: none, a few, more than the view shows, a few again.
    for (const int count : {0, 3, 40, 2}) {
        SCOPED_TRACE(count);
        while (rows.rowCount() < count)
            (void)rows.setItem(rows.insertRow(0), u"sl", rt::Value(rt::Decimal(1)));   // a decimal column takes 1
        while (rows.rowCount() > count)
            rows.deleteRow(rows.rowCount());
        QCoreApplication::processEvents();
        const QRect total = grid.objectRect(0, u"hj");
        ASSERT_FALSE(total.isEmpty());
        EXPECT_LE(total.bottom(), grid.contentsRect().bottom());
        if (count < 10) {
            // Where a row after the last would begin; the total stands a pixel (y 4) down its band.
            const int rowsTop = area->mapTo(&grid, QPoint(0, 0)).y();
            EXPECT_EQ(total.top(), rowsTop + count * grid.gridView()->verticalHeader()->defaultSectionSize() + 1);
        } else {
            // Below the rows' area, whose last row, scrolled to, stands whole above it.
            EXPECT_GT(total.top(), area->mapTo(&grid, QPoint(0, area->height() - 1)).y());
            grid.gridView()->verticalScrollBar()->setValue(grid.gridView()->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            const QRect last = grid.objectRect(count, u"sl");
            ASSERT_FALSE(last.isEmpty());
            EXPECT_LT(last.bottom(), total.top());
        }
    }
}

} // namespace
} // namespace rt::list::test
