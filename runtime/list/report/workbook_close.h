#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace rt::list {

// Closes a workbook that newWorkbook(path) made (which writes its temporary file), puts it in
// place of the file at `path` and tells how it went: 1 when the file and every cell were
// written; -1 with the reason in `error` when closing or the replacing failed or a cell write
// before it did (`writing`, the first failure noted, LXW_NO_ERROR for none). On -1 the file at
// `path` is as it was and the temporary file is gone.
int closeWorkbook(lxw_workbook* workbook, lxw_error writing, const QString& path, QString* error);

} // namespace rt::list
