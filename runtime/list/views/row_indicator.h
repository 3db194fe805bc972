#pragma once

#include <QIcon>

namespace rt::list {

// The marks of the current row in a grid's row headings: a filled pointer (the hand), or an
// outlined one (the focus rectangle).
QIcon rowIndicatorIcon(bool filled);

} // namespace rt::list
