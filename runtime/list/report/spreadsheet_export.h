#pragma once

#include "report_source.h"

#include <QHash>
#include <QString>

namespace rt::list {

class NestedReportRows;

// Writes a list to an .xlsx workbook as its report shows it: one column per column or
// computed field of the detail band that shows, left to right by x, under the text of
// its heading (<name>_t, else the declared heading, else its name); one line per row,
// in the store's order, with each line of a group header or trailer and of the summary
// where the report prints them, and of the footer once at the end, their texts and fields
// under the columns they stand over. Numbers stay numbers and dates dates, in the spreadsheet's
// form of their display format (ExcelFormat); code tables and drop-downs write the
// text shown; column widths follow the layout. Under a row, the nested reports its detail
// band shows stand beside each other as they print, each its headings over its rows.
class SpreadsheetExport {
public:
    // 1 when the file was written; -1 with the reason in `error` when not (the folder
    // does not exist, the file is locked, the disk is full).
    // `texts` are run-time texts of text objects by lower-case name, for the headings;
    // `nested` gives the rows of nested reports (none are written without it).
    static int save(const ReportSource& source, const QString& path, QString* error = nullptr,
                    const QHash<QString, QString>* texts = nullptr, NestedReportRows* nested = nullptr);
};

} // namespace rt::list
