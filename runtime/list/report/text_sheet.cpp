/*
 * Saves rows of strings as a one-sheet workbook: newWorkbook() opens it, a SheetWriter fills it
 * cell by cell, and closeWorkbook() finishes it and supplies the result.
 */
#include "text_sheet.h"

#include "sheet_writer.h"
#include "workbook_close.h"
#include "xlsx_kit.h"

namespace rt::list {

int writeTextSheet(const TextRows& rows, const QString& path, QString* error)
{
    lxw_workbook* workbook = newWorkbook(path);
    if (!workbook) {
        if (error)
            *error = QStringLiteral("工作簿%1不能建立,请检查文件夹和权限!").arg(path);
        return -1;
    }
    // No null check on xlsxKit() is needed here: newWorkbook() returns null without a kit.
    SheetWriter writer(workbook, xlsxKit()->workbook_add_worksheet(workbook, nullptr));
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QString>& cells = rows.at(r);
        for (int c = 0; c < cells.size(); ++c)
            writer.text(r, c, cells.at(c));
    }
    return closeWorkbook(workbook, writer.firstError(), path, error);
}

} // namespace rt::list
