/*
 * Runs one query over its own read-only SQLite connection and flattens the result rows into
 * strings, so that a test can compare database content as plain text. A failed open or prepare is
 * recorded as a test failure and gives an empty list.
 */
#include "committed_rows.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

QStringList committedRows(const QString& path, const QString& sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql.toStdString();
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // SQLite returns a null pointer for a NULL column, so 1, NULL and an empty text
                // read "1|NULL|".
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                columns.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            rows.append(columns.join(u'|'));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
