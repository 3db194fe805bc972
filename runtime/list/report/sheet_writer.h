#pragma once

#include "value/value.h"

#include <QHash>
#include <QString>

#include <xlsxwriter.h>

namespace rt::list {

// Writes the cells of one worksheet of a workbook being made and keeps the first failure,
// for closeWorkbook() to report. Texts longer than the spreadsheet takes are cut at its limit;
// an empty text or a null value leaves its cell empty.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet) : m_workbook(workbook), m_sheet(sheet) {}

    void text(int row, int column, const QString& text, lxw_format* format = nullptr);
    // A number or a moment as the spreadsheet's own, in the format of the list's display
    // `mask`; anything else as its display text.
    void value(int row, int column, const rt::Value& value, const QString& mask);
    // The workbook's format for a spreadsheet number format, made once.
    lxw_format* format(const QString& numberFormat);

    lxw_error firstError() const { return m_error; }

private:
    void note(lxw_error error);

    lxw_workbook* m_workbook;
    lxw_worksheet* m_sheet;
    QHash<QString, lxw_format*> m_formats;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace rt::list
