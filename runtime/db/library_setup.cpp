#include "library_setup.h"

#include <sqlite3.h>

namespace rt::sqlite {

namespace {
constexpr int kStatementJournalInMemory = 4 * 1024 * 1024;
} // namespace

void setUpLibrary()
{
    // Refused (SQLITE_MISUSE) once SQLite has started: it then keeps its own settings.
    static const int configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalInMemory);
    (void)configured;
}

} // namespace rt::sqlite
