#pragma once

#include <QIcon>

namespace rt::list {

// The marks of the current row in a grid's row headings: a hand pointing at the row, or an
// outlined pointer (the focus rectangle).
QIcon rowIndicatorIcon(bool filled);

} // namespace rt::list
