#include "workbook_close.h"

#include "xlsx_kit.h"

namespace rt::list {

int closeWorkbook(lxw_workbook* workbook, lxw_error writing, const QString& path, QString* error)
{
    const XlsxKit& kit = *xlsxKit();
    const lxw_error closing = kit.workbook_close(workbook);
    QString reason;
    if (closing != LXW_NO_ERROR)
        reason = "the workbook " + path + " could not be written: " + QString::fromUtf8(kit.lxw_strerror(closing));
    else if (writing != LXW_NO_ERROR)
        reason = "a cell of the workbook " + path + " could not be written: " + QString::fromUtf8(kit.lxw_strerror(writing));
    else
        return 1;
    if (error)
        *error = reason;
    return -1;
}

} // namespace rt::list
