#include "xlsx_kit.h"

#include <QFile>

#include <dlfcn.h>

namespace rt::list {
namespace {

template <typename Function>
bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const XlsxKit* load()
{
    // Loaded for good: a workbook's functions may be called until the program ends.
    void* library = dlopen(XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static XlsxKit kit;
    const bool complete = find(library, "workbook_new", kit.workbook_new)
        && find(library, "workbook_add_worksheet", kit.workbook_add_worksheet)
        && find(library, "workbook_add_format", kit.workbook_add_format)
        && find(library, "workbook_close", kit.workbook_close)
        && find(library, "worksheet_write_string", kit.worksheet_write_string)
        && find(library, "worksheet_write_number", kit.worksheet_write_number)
        && find(library, "worksheet_write_datetime", kit.worksheet_write_datetime)
        && find(library, "worksheet_set_column_pixels", kit.worksheet_set_column_pixels)
        && find(library, "format_set_num_format", kit.format_set_num_format)
        && find(library, "format_set_bold", kit.format_set_bold)
        && find(library, "lxw_strerror", kit.lxw_strerror);
    return complete ? &kit : nullptr;
}

} // namespace

const XlsxKit* xlsxKit()
{
    static const XlsxKit* const kit = load();
    return kit;
}

lxw_workbook* newWorkbook(const QString& path)
{
    const XlsxKit* kit = xlsxKit();
    return kit ? kit->workbook_new(QFile::encodeName(path).constData()) : nullptr;
}

} // namespace rt::list
