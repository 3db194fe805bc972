#pragma once

// What SQLite plans for the statements a piece of the program runs: the recorder notes the
// text of every statement stepped on the connections opened after it is installed, and
// planOf asks SQLite how it would read one of them.
#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace documents::test {

class StatementRecorder {
public:
    // For the connections opened from now on; install it before the fixture connects.
    static void install()
    {
        static const bool installed = [] {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
            return true;
        }();
        (void)installed;
    }

    // The distinct texts of the statements `run` stepped, in their first order.
    static QStringList statementsRunBy(const std::function<void()>& run)
    {
        recorded().clear();
        recording() = true;
        run();
        recording() = false;
        return recorded();
    }

private:
    static bool& recording()
    {
        static bool on = false;
        return on;
    }
    static QStringList& recorded()
    {
        static QStringList texts;
        return texts;
    }
    static int note(unsigned int, void*, void* statement, void*)
    {
        if (!recording())
            return 0;
        const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (!recorded().contains(text))
            recorded().append(text);
        return 0;
    }
    static int traceConnection(sqlite3* db, char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, note, nullptr);
        return SQLITE_OK;
    }
};

// The plan of `sql` on the database file `path`, one step a line; the failure's words when
// SQLite cannot plan it.
inline QString planOf(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    QString plan;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        plan = QStringLiteral("cannot open: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return plan;
    }
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        plan = QStringLiteral("cannot plan: ") + QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))) + u'\n';
        if (step != SQLITE_DONE)
            plan = QStringLiteral("cannot plan: ") + QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return plan;
}

} // namespace documents::test
