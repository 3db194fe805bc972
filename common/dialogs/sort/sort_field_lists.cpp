/*
 * Lets the operator carry rows between two list controls with the mouse. A press records the
 * source list and row; the release is caught by an event filter on the grids' viewports, which
 * finds the list under the pointer and hands both lists to the drop logic. That logic first ends
 * the drag and then moves the row, so the recorded row number has to outlive the drag state. A
 * double-click moves its row at once, without using the recorded row.
 */
#include "sort_field_lists.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QMouseEvent>

namespace common {

SortFieldLists::SortFieldLists(rt::list::ListControl& available, rt::list::ListControl& chosen, QWidget& window)
    : QObject(&window), m_available(available), m_chosen(chosen), m_window(window)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and the button-free move
    // that ends a drag would never arrive.
    window.setMouseTracking(true);
    window.installEventFilter(this);
}

SortFieldLists::Drag& SortFieldLists::dragOf(const rt::list::ListControl& list)
{
    return &list == &m_available ? m_availableDrag : m_chosenDrag;
}

bool SortFieldLists::isDragging(const rt::list::ListControl& list) const
{
    return (&list == &m_available ? m_availableDrag : m_chosenDrag).carrying;
}

// A press on no row leaves the drag state as it was. Otherwise m_source is set, which is what
// makes eventFilter act on the next left release.
void SortFieldLists::pressed(rt::list::ListControl& list, int row)
{
    if (row < 1 || !list.store())
        return;
    // Other highlighted fields of the list stay highlighted.
    list.store()->selectRow(row, true);
    dragOf(list).carrying = true;
    m_source = &list;
    m_selectedRow = row;
    showDragPointer();
}

void SortFieldLists::released(rt::list::ListControl& list)
{
    rest(list);
}

// m_source is cleared only when it is this list, so resting one list does not end a drag begun in
// the other. m_selectedRow stays, because dropped() reads it afterwards.
void SortFieldLists::rest(rt::list::ListControl& list)
{
    dragOf(list).carrying = false;
    if (rt::list::ListStore* rows = list.store())
        rows->selectRow(0, false);
    if (m_source == &list)
        m_source = nullptr;
    showDragPointer();
}

void SortFieldLists::showDragPointer()
{
    const bool dragging = m_availableDrag.carrying || m_chosenDrag.carrying;
    for (rt::list::ListControl* list : {&m_available, &m_chosen}) {
        if (dragging)
            list->setCursor(Qt::DragMoveCursor);
        else
            list->unsetCursor();
    }
}

// `from` and `to` may be the same list, which is how the sort fields are reordered. A row number
// beyond the source's rows is ignored.
void SortFieldLists::moveRow(rt::list::ListControl& from, int row, rt::list::ListControl& to, int before)
{
    rt::list::ListStore* source = from.store();
    rt::list::ListStore* target = to.store();
    if (!source || !target || row < 1 || row > source->rowCount())
        return;
    source->rowsMove(row, row, rt::list::Buffer::Primary, *target, before, rt::list::Buffer::Primary);
}

// The row is appended first; the list's own sort criteria then decide its place.
void SortFieldLists::backToAvailable(int row)
{
    moveRow(m_chosen, row, m_available, m_available.store()->rowCount() + 1);
    m_available.store()->sort();
}

void SortFieldLists::doubleClicked(rt::list::ListControl& list, int row)
{
    if (&list == &m_available)
        moveRow(m_available, row, m_chosen, m_chosen.store()->rowCount() + 1);
    else
        backToAvailable(row);
}

void SortFieldLists::dropped(rt::list::ListControl& target, const rt::list::ListControl* source, int row)
{
    if (&target == &m_chosen) {
        // Row 0 means below the rows: with 4 sort fields `before` becomes 5, one past the last.
        const int before = row > 0 ? row : m_chosen.store()->rowCount() + 1;
        if (source == &m_available) {
            rest(m_available);
            moveRow(m_available, m_selectedRow, m_chosen, before);
        } else if (source == &m_chosen) {
            rest(m_chosen);
            moveRow(m_chosen, m_selectedRow, m_chosen, before);
        }
        return;
    }
    if (source == &m_chosen) {
        rest(m_chosen);
        backToAvailable(m_selectedRow);
        return;
    }
    // The available fields keep their order, whatever was dropped on them.
    rest(m_available);
}

void SortFieldLists::mouseMoved(Qt::MouseButtons buttons)
{
    // Only the left button alone keeps the drag going; left and right held together end it too.
    if (buttons == Qt::LeftButton)
        return;
    rest(m_available);
    rest(m_chosen);
}

void SortFieldLists::watchMouse()
{
    for (rt::list::ListControl* list : {&m_available, &m_chosen}) {
        if (rt::list::GridView* grid = list->gridView()) {
            grid->viewport()->removeEventFilter(this);
            grid->viewport()->installEventFilter(this);
        }
    }
}

rt::list::ListControl* SortFieldLists::listAt(QPoint global, int* row) const
{
    for (rt::list::ListControl* list : {&m_available, &m_chosen}) {
        rt::list::GridView* grid = list->gridView();
        if (!grid)
            continue;
        const QPoint at = grid->viewport()->mapFromGlobal(global);
        if (grid->viewport()->rect().contains(at)) {
            *row = grid->rowAt(at);
            return list;
        }
    }
    return nullptr;
}

bool SortFieldLists::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::MouseMove) {
        mouseMoved(static_cast<QMouseEvent*>(event)->buttons());
    } else if (event->type() == QEvent::MouseButtonRelease && m_source) {
        auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton) {
            // The release goes to the list pressed on: what counts is where the pointer is.
            int row = 0;
            rt::list::ListControl* source = m_source;
            if (rt::list::ListControl* target = listAt(release->globalPosition().toPoint(), &row))
                dropped(*target, source, row);
            else
                mouseMoved(Qt::NoButton);
        }
    }
    // The base returns false, so the grid still receives the event.
    return QObject::eventFilter(watched, event);
}

} // namespace common
