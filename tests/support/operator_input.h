#pragma once

#include <QString>

class QWidget;

namespace rt::list {
class ListControl;
}

namespace test {

// The operator's click on `button` with the mouse: its window shown and active first, as on a
// screen, then a press and a release at its middle; what the click queues runs before this
// returns.
void pressButton(QWidget* button);

// Types `keys` into the cell of `row` and `column` of `list`, as the operator does: the list
// takes the focus, the cell is entered, its text selected and replaced key by key (Chinese
// characters as an input method hands them over). The cell is not left: the editor keeps the
// focus with the text typed, for whatever the operator does next.
void typeIntoCell(rt::list::ListControl& list, int row, const char16_t* column, const QString& keys);

// Where the focus stands: a list's field as "dw_1.wb1" (its editor has the keys; a field shown
// only is held by the grid itself), any other control by its name, "(none)" without a focus.
QString focusStop();

} // namespace test
