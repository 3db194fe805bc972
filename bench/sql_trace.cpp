#include "sql_trace.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QHash>

#include <cstdio>

namespace bench {
namespace {

bool tracing = false;

// SQLite's own profile time counts in whole milliseconds here; the statements are timed
// from their first step to their reset instead.
QHash<void*, qint64>& startedAt()
{
    static QHash<void*, qint64> started;
    return started;
}

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed();
}

int report(unsigned int event, void*, void* statement, void*)
{
    if (!tracing)
        return 0;
    if (event == SQLITE_TRACE_STMT) {
        startedAt().insert(statement, now());
        return 0;
    }
    const qint64 started = startedAt().take(statement);
    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    std::fprintf(stderr, "[sql %9.1f us] %s\n", double(now() - started) / 1000.0,
                 text ? text : sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    sqlite3_free(text);
    return 0;
}

int traceConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, report, nullptr);
    return SQLITE_OK;
}

} // namespace

void traceConnectionsOpenedFromNowOn()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

void setTracing(bool on)
{
    tracing = on;
}

} // namespace bench
