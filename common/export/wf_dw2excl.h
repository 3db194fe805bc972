#pragma once

namespace rt::list {
class ListInstance;
}

namespace common {

// Copies the columns of a list (every column of its definition, hidden ones too, at most 50,
// in column order) and its rows into a new workbook and hands it to the desktop's spreadsheet
// program, unsaved, for the operator to keep or discard: a heading row (the column's heading
// text, else its tag), then one row per list row, each item as text by its column's type.
// When the desktop has no program for workbooks, "Connect to Excel Failed !" is all that
// happens.
void wf_dw2excl(rt::list::ListInstance& id_userdw);

} // namespace common
