/*
 * Reads the newest rq of ywdj, cut to its first ten characters and parsed as an ISO date; an empty
 * table's NULL maximum gives a null QDate.
 */
#include "generated_days.h"
#include "checked_steps.h"

#include <QString>

#include <sqlite3.h>

namespace bench {

QDate lastGeneratedDay(sqlite3* db)
{
    sqlite3_stmt* statement = preparedOrExit(db, "SELECT substr(max(rq), 1, 10) FROM ywdj");
    QDate last;
    if (nextRowOrExit(statement) && sqlite3_column_text(statement, 0))
        last = QDate::fromString(QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                                 Qt::ISODate);
    sqlite3_finalize(statement);
    return last;
}

} // namespace bench
