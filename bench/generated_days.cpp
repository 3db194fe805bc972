#include "generated_days.h"

#include <QString>

#include <sqlite3.h>

namespace bench {

QDate lastGeneratedDay(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT substr(max(rq), 1, 10) FROM ywdj", -1, &statement, nullptr);
    QDate last;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        last = QDate::fromString(QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                                 Qt::ISODate);
    sqlite3_finalize(statement);
    return last;
}

} // namespace bench
