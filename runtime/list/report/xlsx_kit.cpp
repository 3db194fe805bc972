/*
 * Looks up the spreadsheet library's functions at run time and hands them out as one table, which
 * a substitute can replace. newWorkbook() goes through xlsxKit() too, and takes its file name from
 * temporaryWorkbookPath().
 */
#include "xlsx_kit.h"

#include "loading/loaded_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rt::list {
namespace {

const XlsxKit* load()
{
    static rt::LoadedLibrary library(QStringLiteral(XLSXWRITER_SONAME));
    static XlsxKit kit;
    // The chain stops at the first name not found, and a partly filled kit is not handed out, so
    // callers check the kit pointer and not each function.
    const bool complete = library.find("workbook_new", kit.workbook_new)
        && library.find("workbook_add_worksheet", kit.workbook_add_worksheet)
        && library.find("workbook_add_format", kit.workbook_add_format)
        && library.find("workbook_close", kit.workbook_close)
        && library.find("worksheet_write_string", kit.worksheet_write_string)
        && library.find("worksheet_write_number", kit.worksheet_write_number)
        && library.find("worksheet_write_datetime", kit.worksheet_write_datetime)
        && library.find("worksheet_set_column_pixels", kit.worksheet_set_column_pixels)
        && library.find("format_set_num_format", kit.format_set_num_format)
        && library.find("format_set_bold", kit.format_set_bold)
        && library.find("format_set_text_wrap", kit.format_set_text_wrap)
        && library.find("lxw_strerror", kit.lxw_strerror);
    return complete ? &kit : nullptr;
}

const XlsxKit* substitute = nullptr;

} // namespace

const XlsxKit* xlsxKit()
{
    // A failed load is kept as null and not tried again.
    static const XlsxKit* const kit = load();
    return substitute ? substitute : kit;
}

void useXlsxKit(const XlsxKit* kit)
{
    substitute = kit;
}

lxw_workbook* newWorkbook(const QString& path)
{
    const XlsxKit* kit = xlsxKit();
    return kit ? kit->workbook_new(QFile::encodeName(temporaryWorkbookPath(path)).constData()) : nullptr;
}

QString temporaryWorkbookPath(const QString& path)
{
    const QFileInfo target(path);
    // For "out/list.xlsx" this gives "out/.list.xlsx.part".
    return target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
}

} // namespace rt::list
