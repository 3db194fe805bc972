#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace rt::list {

// Closes a workbook being written (which writes the file) and tells how it went: 1 when the
// file and every cell were written; -1 with the reason in `error` when closing failed or a
// cell write before it did (`writing`, the first failure noted, LXW_NO_ERROR for none).
int closeWorkbook(lxw_workbook* workbook, lxw_error writing, const QString& path, QString* error);

} // namespace rt::list
