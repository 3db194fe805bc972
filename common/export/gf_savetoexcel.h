#pragma once

#include <QString>

namespace rt::list {
class ListInstance;
}

namespace common {

// Writes the rows of a list to the workbook `filename` without asking anything: the visible
// columns and computed fields of its detail band, left to right by position, each under its
// heading (cleaned of line breaks, blanks and double quotes), every cell as text — a column
// as it shows (the text of a code table), a computed field by its type. The first 55 objects
// are written; a cell longer than 60 bytes is cut there after telling the operator. "输出成功!"
// follows a written file. False when the workbook could not be written, which is reported.
bool gf_savetoexcel(rt::list::ListInstance& dw_1, const QString& filename);

} // namespace common
