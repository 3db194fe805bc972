#include "list_presses.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <utility>

namespace test {

namespace {

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// What the system delivers for a double-click: press, release, double-click, release.
void doubleClickAt(QWidget* target, QPoint at)
{
    const QPointer<QWidget> alive(target);
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton},
                                                                  {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& [type, held] : sequence) {
        if (!alive)
            break;
        send(target, type, at, held);
    }
    QApplication::processEvents();
}

} // namespace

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
    doubleClickAt(target, at);
}

void doubleClickObject(rt::list::ListControl& list, int row, const char* object)
{
    if (row > 0)
        EXPECT_EQ(list.scrollToRow(row), 1) << row;
    QApplication::processEvents();
    const QRect place = list.objectRect(row, QString::fromLatin1(object));
    ASSERT_FALSE(place.isEmpty()) << object << " of row " << row;
    QWidget* target = list.childAt(place.center());
    ASSERT_NE(target, nullptr);
    doubleClickAt(target, target->mapFrom(&list, place.center()));
}

} // namespace test
