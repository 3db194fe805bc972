/*
 * Finds controls by name and drives them, partly by triggering events and partly with simulated
 * mouse input. rows() goes through list(), and both dereference what they find, so the name must
 * belong to a list control with a store.
 */
#include "masterdata_database.h"

#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/view_layout.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

rt::list::ListControl& MasterdataDatabase::list(rt::Window& window, const char* name)
{
    return *window.control<rt::list::ListControl>(QString::fromLatin1(name));
}

rt::list::ListStore& MasterdataDatabase::rows(rt::Window& window, const char* name)
{
    return *list(window, name).store();
}

void MasterdataDatabase::click(rt::Window& window, const char* control)
{
    window.triggerEvent(QString::fromLatin1(control), QStringLiteral("clicked"));
}

void MasterdataDatabase::pressFormButton(rt::list::ListControl& form, const char* name)
{
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    // click() activates the button without mouse events, so it need not be in view, but a disabled
    // button ignores it.
    button->click();
}

void MasterdataDatabase::doubleClickCell(rt::list::ListControl& grid, int row, const QString& column)
{
    const int cell = grid.viewLayout()->cellIndex(column);
    // Rows count from 1 here and from 0 in the model, so row 3 is index 2. Scrolling comes before
    // the rectangle is read, because childAt() finds only visible widgets at a point inside the
    // grid.
    grid.gridView()->scrollTo(grid.gridView()->model()->index(row - 1, cell));
    const QPoint at = grid.objectRect(row, column).center();
    // A double click is a click and then the second press, which goes to whatever the first
    // one put there (the cell's editor).
    QWidget* target = grid.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, at));
    target = grid.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, at));
    QApplication::processEvents();   // the double-click is told once it is delivered
}
