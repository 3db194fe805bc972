#pragma once

#include <QChar>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace rt::list {
class ListControl;
}

namespace explorer {

// One place of a window the operator clicks or types into: a control of its own, or a cell or
// text of a list's row.
struct Place {
    QPointer<QWidget> widget;             // a control of the window's own
    QPointer<rt::list::ListControl> list; // or a list's object ...
    int row = 0;                          // ... of this row (1-based)
    QString object;
    QString name;                         // as the step log names it
    bool dropDown = false;                // a drop-down that chooses a value
    bool typable = false;                 // takes typed text
    int tabOrder = 0;                     // a list cell's place in its tab order

    bool alive() const;
    // The widget and the point the click lands at; false when the place is gone or unseen.
    bool locate(QWidget*& target, QPoint& at) const;
};

// A button, tool-bar button or picture that acts as one.
struct Button {
    QPointer<QWidget> widget;
    QString name;
    QChar accessKey;                      // null without one
    bool usable() const;
};

// What the routes take, read afresh from the window as it stands.
struct WindowTargets {
    std::vector<Place> cells;     // the cells of the first two rows of every list shown
    std::vector<Place> fields;    // the window's own fields
    std::vector<Place> labels;    // the window's own labels
    std::vector<Button> buttons;
};

WindowTargets readTargets(QWidget* window);
// The first place the operator types into: the first own field, else the first list cell; a
// place that is not alive where there is none.
Place firstTypable(QWidget* window);

// The same place read afresh (a list rebuilds its cells); invalid when it is gone.
Place findAgain(QWidget* window, const Place& place);

// The text a place shows now: the editor's text when the list edits that cell, else the cell's
// value; a control's own text.
QString shownText(const Place& place);

} // namespace explorer
