/*
 * Makes mouse presses on a list at places a test names by meaning: an object of a row, the empty
 * area below the rows, or the spot where a first row would stand. A find function turns that
 * meaning into a widget and a point in its coordinates, and pressAt hands both to the click or the
 * double-click. Pending events are run before a place is measured, so that the layout is settled,
 * and again after the press, so that what it queued has happened when the helper returns.
 */
#include "list_presses.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/list_table_model.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace test {

namespace {

// `at` is in the target's own coordinates. `held` is the state of the buttons after the event: the
// left one for a press, none for a release.
void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Set only while the four events of a double-click are being sent; deliveringDoubleClick() reads
// it from code that those events call.
bool g_deliveringDoubleClick = false;

// What the system delivers for a double-click: press, release, double-click, release.
void doubleClickAt(QWidget* target, QPoint at)
{
    // A handler of an earlier event may delete the target; the pointer then turns null and the
    // rest of the sequence is dropped.
    const QPointer<QWidget> alive(target);
    g_deliveringDoubleClick = true;
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton},
                                                                  {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& [type, held] : sequence) {
        if (!alive)
            break;
        send(target, type, at, held);
    }
    // Cleared before the queued events run, so that work put off by the click no longer counts as
    // part of its delivery.
    g_deliveringDoubleClick = false;
    QApplication::processEvents();
}

// The operator's click: press, release, delivered as the system's own, so that the press takes
// the focus as a real one does.
void clickAt(QWidget* target, QPoint at)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The widget under the empty area of `list` below its last row, and a point of that area in it.
void findBelowRows(rt::list::ListControl& list, QWidget*& target, QPoint& at)
{
    QApplication::processEvents();
    target = nullptr;
    if (rt::list::GridView* grid = list.gridView()) {
        target = grid->viewport();
        const int rows = list.store() ? list.store()->rowCount() : 0;
        // The first free pixel line under the last row, or 0 for a list without rows. With rows
        // ending at 59 in a viewport 200 high, `below` is 60 and the press goes to y 130, halfway
        // down the free area.
        const int below = rows > 0 ? grid->visualRect(grid->model()->index(rows - 1, 0)).bottom() + 1 : 0;
        at = QPoint(target->width() / 2, (below + target->height()) / 2);
        ASSERT_LT(below, target->height()) << "no room below the rows of " << list.objectName().toStdString();
        ASSERT_FALSE(grid->indexAt(at).isValid());
    } else {
        auto* area = qobject_cast<QAbstractScrollArea*>(list.presenterWidget());
        ASSERT_NE(area, nullptr);
        // Without a grid the point is taken three pixels above the viewport's lower edge, in the
        // middle of its width.
        const QPoint inViewport(area->viewport()->width() / 2, area->viewport()->height() - 3);
        // The press must go to the widget that really lies there; childAt gives null where the
        // viewport is bare, and then the viewport takes it.
        target = area->viewport()->childAt(inViewport);
        if (!target)
            target = area->viewport();
        at = target->mapFrom(area->viewport(), inViewport);
    }
}

// The widget that shows `object` of `row`, scrolled into sight, and the object's centre in it.
void findObject(rt::list::ListControl& list, int row, const char* object, QWidget*& target, QPoint& at)
{
    target = nullptr;
    if (row > 0)
        EXPECT_EQ(list.scrollToRow(row), 1) << row;
    // The scrolling has to take effect first, since the rectangle asked for next depends on where
    // the row now stands.
    QApplication::processEvents();
    const QRect place = list.objectRect(row, QString::fromLatin1(object));
    ASSERT_FALSE(place.isEmpty()) << object << " of row " << row;
    // The rectangle is in the list's coordinates, as childAt expects; the point is then mapped
    // into the widget found.
    target = list.childAt(place.center());
    ASSERT_NE(target, nullptr);
    at = target->mapFrom(&list, place.center());
}

// Finds the place with `find`, then makes the press there, unless the place was not found.
template <class Find>
void pressAt(Find find, void (*press)(QWidget*, QPoint))
{
    // An ASSERT inside `find` leaves only `find`, so a target that is still null tells this
    // function there is nothing to press.
    QWidget* target = nullptr;
    QPoint at;
    find(target, at);
    if (target)
        press(target, at);
}

} // namespace

bool deliveringDoubleClick()
{
    return g_deliveringDoubleClick;
}

void doubleClickBelowRows(rt::list::ListControl& list)
{
    pressAt([&](QWidget*& target, QPoint& at) { findBelowRows(list, target, at); }, doubleClickAt);
}

void clickBelowRows(rt::list::ListControl& list)
{
    pressAt([&](QWidget*& target, QPoint& at) { findBelowRows(list, target, at); }, clickAt);
}

void doubleClickObject(rt::list::ListControl& list, int row, const char* object)
{
    pressAt([&](QWidget*& target, QPoint& at) { findObject(list, row, object, target, at); }, doubleClickAt);
}

void clickObject(rt::list::ListControl& list, int row, const char* object)
{
    pressAt([&](QWidget*& target, QPoint& at) { findObject(list, row, object, target, at); }, clickAt);
}

void clickWhereFirstRowStands(rt::list::ListControl& list, const char* object)
{
    QApplication::processEvents();
    rt::list::GridView* grid = list.gridView();
    ASSERT_NE(grid, nullptr) << list.objectName().toStdString() << " is no grid";
    // With a row present the click would land on that row's cell instead of an empty line.
    ASSERT_EQ(list.store()->rowCount(), 0);
    const auto* model = static_cast<const rt::list::ListTableModel*>(grid->model());
    for (int section = 0; section < model->columnCount(); ++section) {
        if (model->cell(section).name != QLatin1String(object))
            continue;
        // The middle of the column, four pixels below the viewport's top: a column at 120 that is
        // 80 wide is pressed at x 160.
        const QPoint at(grid->columnViewportPosition(section) + grid->columnWidth(section) / 2, 4);
        ASSERT_FALSE(grid->indexAt(at).isValid());
        clickAt(grid->viewport(), at);
        return;
    }
    ADD_FAILURE() << "no cell " << object << " in " << list.objectName().toStdString();
}

} // namespace test
