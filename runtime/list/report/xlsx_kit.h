#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace rt::list {

// The functions of the spreadsheet library that the exports call, found in the library
// when the first export needs them: the program starts without loading it and the
// compression and cryptography libraries it brings along, which a start up to the log-in
// never uses.
struct XlsxKit {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_set_column_pixels) worksheet_set_column_pixels;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::lxw_strerror) lxw_strerror;
};

// The kit, loaded once; null when the library or one of its functions is not there.
const XlsxKit* xlsxKit();
// For tests: the kit the exports call from now on; null goes back to the library's.
void useXlsxKit(const XlsxKit* kit);

// A new workbook for `path`, written to temporaryWorkbookPath(path) until closeWorkbook()
// puts it in place; null when the library is not there or the workbook cannot be made.
lxw_workbook* newWorkbook(const QString& path);
// Beside `path`, so that the finished workbook replaces it by a rename on the same disk.
QString temporaryWorkbookPath(const QString& path);

} // namespace rt::list
