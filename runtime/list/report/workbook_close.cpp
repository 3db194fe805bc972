#include "workbook_close.h"

namespace rt::list {

int closeWorkbook(lxw_workbook* workbook, lxw_error writing, const QString& path, QString* error)
{
    const lxw_error closing = workbook_close(workbook);
    QString reason;
    if (closing != LXW_NO_ERROR)
        reason = "the workbook " + path + " could not be written: " + QString::fromUtf8(lxw_strerror(closing));
    else if (writing != LXW_NO_ERROR)
        reason = "a cell of the workbook " + path + " could not be written: " + QString::fromUtf8(lxw_strerror(writing));
    else
        return 1;
    if (error)
        *error = reason;
    return -1;
}

} // namespace rt::list
