#include "text_sheet.h"

#include "workbook_close.h"

#include <QFile>


namespace rt::list {

namespace {

constexpr int kMaxCellText = 32767;   // the spreadsheet's limit

int fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return -1;
}

} // namespace

int writeTextSheet(const TextRows& rows, const QString& path, QString* error)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return fail(error, "the workbook " + path + " could not be made");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error writing = LXW_NO_ERROR;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QString>& cells = rows.at(r);
        for (int c = 0; c < cells.size(); ++c) {
            if (cells.at(c).isEmpty())
                continue;
            const QByteArray utf8 = cells.at(c).left(kMaxCellText).toUtf8();
            const lxw_error written = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), utf8.constData(), nullptr);
            if (written != LXW_NO_ERROR && writing == LXW_NO_ERROR)
                writing = written;
        }
    }
    return closeWorkbook(workbook, writing, path, error);
}

} // namespace rt::list
