#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace rt::list {

// What the presenters of a list (grid, form) hand to their list control: the operator's
// clicks, keys, moves and edits. The control decides (events, return codes, the store);
// the presenters only show what it decided.
class ListInput {
public:
    virtual ~ListInput() = default;

    // A press or double press at `global` (screen pixels) on `object` of `row`
    // (row 0 outside the rows, object empty over no object). False when the list's clicked
    // event refused it: the press then goes no further.
    virtual bool mouse(QPoint global, int row, const QString& object, const QString& type, bool doubleClick) = 0;
    // Tab, Backtab and Enter typed in the list; true when the list took the key, false
    // when it travels on (to the window's default button, to the next control).
    virtual bool key(int key, Qt::KeyboardModifiers modifiers) = 0;
    // The operator moves the current cell (a click, an arrow key, the focus entering a
    // field); false when the move is refused. The control shows the cell it settled on.
    virtual bool requestCell(int row, int cell) = 0;
    // An editor over (row, cell) was loaded with the cell's value: what it shows now is no edit.
    virtual void editorLoaded(QWidget* editor, int row, int cell) = 0;
    // True while `editor` holds an edit the list has not accepted: it must not be reloaded.
    virtual bool holdsEdit(const QWidget* editor) const = 0;
    // The operator chose in a drop-down of an editor: the edit is accepted at once.
    virtual void commitNow(QWidget* editor) = 0;
    // A check box cell was clicked or spaced: it turns to its other value.
    virtual void toggle(int row, int cell) = 0;
    // A button of the layout was clicked in `row`.
    virtual void buttonClicked(QPoint global, int row, const QString& name) = 0;
    // The current field's text selected: the list gave it the cursor itself.
    virtual void selectCurrentText() = 0;
};

} // namespace rt::list
