#pragma once

#include <QObject>
#include <QPointer>

#include "list/views/list_control.h"

namespace common {

// The two field lists of the sort dialog: the fields still available and the sort fields,
// whose order top to bottom is the order of the sort keys. A field moves between them by a
// double-click, or by pressing on its name and letting go over the other list; letting go
// over the sort fields puts it before the field under the pointer (last below the rows), so
// the sort fields are reordered the same way. A field that comes back to the available
// fields takes its place among them by its column number; the available fields are never
// reordered. Rows move whole: a field keeps its column number and its direction.
//
// Each list is at rest or carrying a drag (the field pressed on is highlighted); a drop, a
// release on a field of the list, or a move of the mouse over the window without the left
// button brings it to rest.
class SortFieldLists : public QObject {
    Q_OBJECT

public:
    SortFieldLists(rt::list::ListControl& available, rt::list::ListControl& chosen, QWidget& window);

    // The operator's actions on a list, as its events report them; `row` 0 is no row.
    void pressed(rt::list::ListControl& list, int row);
    void released(rt::list::ListControl& list);
    void doubleClicked(rt::list::ListControl& list, int row);
    void dropped(rt::list::ListControl& target, const rt::list::ListControl* source, int row);
    // The mouse moved over the window; `buttons` held.
    void mouseMoved(Qt::MouseButtons buttons);

    bool isDragging(const rt::list::ListControl& list) const;
    // The row at which the last drag began (il_selectedrow).
    int selectedRow() const { return m_selectedRow; }

    // Follows the mouse over the lists' rows; again after a list was laid out anew.
    void watchMouse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        bool carrying = false;
    };
    Drag& dragOf(const rt::list::ListControl& list);
    void rest(rt::list::ListControl& list);
    void moveRow(rt::list::ListControl& from, int row, rt::list::ListControl& to, int before);
    void backToAvailable(int row);
    rt::list::ListControl* listAt(QPoint global, int* row) const;
    void showDragPointer();

    rt::list::ListControl& m_available;
    rt::list::ListControl& m_chosen;
    QWidget& m_window;
    Drag m_availableDrag;
    Drag m_chosenDrag;
    QPointer<rt::list::ListControl> m_source;
    int m_selectedRow = 0;
};

} // namespace common
