#include "list_presses.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

void doubleClickBelowRows(rt::list::ListControl& list)
{
    QApplication::processEvents();
    QWidget* target = nullptr;
    QPoint at;
    if (rt::list::GridView* grid = list.gridView()) {
        target = grid->viewport();
        const int rows = list.store() ? list.store()->rowCount() : 0;
        const int below = rows > 0 ? grid->visualRect(grid->model()->index(rows - 1, 0)).bottom() + 1 : 0;
        at = QPoint(target->width() / 2, (below + target->height()) / 2);
        ASSERT_LT(below, target->height()) << "no room below the rows of " << list.objectName().toStdString();
        ASSERT_FALSE(grid->indexAt(at).isValid());
    } else {
        auto* area = qobject_cast<QAbstractScrollArea*>(list.presenterWidget());
        ASSERT_NE(area, nullptr);
        const QPoint inViewport(area->viewport()->width() / 2, area->viewport()->height() - 3);
        target = area->viewport()->childAt(inViewport);
        if (!target)
            target = area->viewport();
        at = target->mapFrom(area->viewport(), inViewport);
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

} // namespace test
