/*
 * Finds a page of the open base code tables window by table name and drives its rows and buttons,
 * so a test must open that window first.
 */
#include "code_tables_database.h"

#include "masterdata/codes/code_list_page.h"
#include "masterdata/codes/register_code_windows.h"
#include "masterdata/codes/w_brelundsz.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window.h"
#include "ui/window_classes.h"

namespace masterdata::test {

void CodeTables::SetUp()
{
    MasterdataTest::SetUp();
    registerCodeWindows(rt::windowClasses());
}

CodeListPage& CodeTables::page(const char* table)
{
    // The reference cast throws std::bad_cast if the open window is of another class.
    return *dynamic_cast<w_brelundsz&>(*window).page(table);
}

rt::list::ListStore& CodeTables::rows(const char* table)
{
    return *page(table).list()->store();
}

void CodeTables::press(const char* table, int button)
{
    // The page's own button names resolve the index, so 2 clicks that page's save.
    window->triggerEvent(QString::fromLatin1(page(table).member().buttons[std::size_t(button)]),
                         QStringLiteral("clicked"));
}

} // namespace masterdata::test
