#pragma once

#include "misfit.h"

class QWidget;

namespace text_fit {

// Every text shown in the widget and its visible descendants that does not fit its box:
// labels, push buttons, check boxes, radio buttons, group titles (and controls lying over
// a title), the shown text of drop-down boxes, column headings and the cells of grids in
// sight. A control is named by its named ancestors below `root` and its own name.
std::vector<Misfit> misfitsIn(QWidget& root, const QString& where);

} // namespace text_fit
