#pragma once

#include <QString>

namespace common {

// The Modify texts of the arrow a sortable list shows at the right end of the heading it
// sorts by: a picture "p_<column>" of the foreground band whose x follows the column
// (70 layout units left of its right edge), so it moves when the column moves or widens.
QString createSortArrow(const QString& column, int initialX, bool ascending);
QString sortArrowPicture(const QString& column, bool ascending);
QString destroySortArrow(const QString& column);

} // namespace common
