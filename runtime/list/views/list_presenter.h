#pragma once

#include <QRect>
#include <QStringView>
#include <Qt>

class QWidget;

namespace rt::list {

// A way of showing a list's rows (grid, form): what the list control asks of it. Rows
// are 1-based, cells index the layout's cells.
class ListPresenter {
public:
    virtual ~ListPresenter() = default;

    virtual QWidget* widget() = 0;
    // The current cell is now (row, cell); cell -1 when no cell is current. The presenter
    // shows it and opens the cell's editor when it takes typing.
    virtual void showCurrent(int row, int cell) = 0;
    // The editor open over (row, cell), null when there is none.
    virtual QWidget* editorAt(int row, int cell) const = 0;
    // True when the editor over (row, cell) is being edited: it shows the edit's text, not
    // the display format. Most presenters open an editor only over the cell being edited.
    virtual bool isEditing(int /*row*/, int /*cell*/) const { return true; }
    // Puts the input focus into the current cell's editor (or the presenter itself).
    virtual void focusCurrent() = 0;
    // Scrolls the current cell into view, where the program has put the cursor: the keys typed
    // next go into a field the operator sees.
    virtual void bringCurrentIntoSight() {}
    virtual void scrollToRow(int row) = 0;
    // The place of an object in `row` (0: the header or summary), in the presenter's
    // widget; empty when it is not shown.
    virtual QRect objectRect(int row, QStringView name) const = 0;
    // The read-only state or the layout's properties changed.
    virtual void refresh() = 0;
};

// Whether the focus came into a list by the program's doing or the keys' (the list given the
// focus, a box or a picker closing, the window coming back, Tab), where the cursor is brought
// into sight; not by the operator's press, nor a drop-down's list closing over its field.
inline bool placedByTheProgram(Qt::FocusReason reason)
{
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

// Whether the focus came into a list from another control by the program's SetFocus, where the
// field that takes the cursor shows its text selected, as Tab and an access key select it; the
// window coming back or a popup closing leaves the field as it was.
inline bool givenByTheProgram(Qt::FocusReason reason)
{
    return reason == Qt::OtherFocusReason;
}

} // namespace rt::list
