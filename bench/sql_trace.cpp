#include "sql_trace.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <utility>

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

QSet<sqlite3*>& wroteSinceTaken()
{
    static QSet<sqlite3*> writing;
    return writing;
}

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed();
}

// Per connection, when the statement that took the write lock started; the time the locks
// were held until they were let go, summed.
QHash<sqlite3*, qint64>& lockTakenAt()
{
    static QHash<sqlite3*, qint64> taken;
    return taken;
}
qint64 lockHeld = 0;

void clockTheWriteLock(unsigned int event, sqlite3_stmt* statement)
{
    sqlite3* db = sqlite3_db_handle(statement);
    const bool writing = sqlite3_txn_state(db, nullptr) == SQLITE_TXN_WRITE;
    if (event == SQLITE_TRACE_STMT) {
        // Taken by this statement or a later one: noted from the start of the first that runs
        // without it, kept while it is held.
        if (!writing)
            lockTakenAt().insert(db, now());
        return;
    }
    if (!writing && lockTakenAt().contains(db)) {
        // A statement that ends with no lock either let it go or never took it.
        const qint64 taken = lockTakenAt().take(db);
        if (wroteSinceTaken().remove(db))
            lockHeld += now() - taken;
    } else if (writing) {
        wroteSinceTaken().insert(db);
    }
}

int report(unsigned int event, void*, void* statement, void*)
{
    clockTheWriteLock(event, static_cast<sqlite3_stmt*>(statement));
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

qint64 takeWriteLockNanoseconds()
{
    return std::exchange(lockHeld, 0);
}

} // namespace bench
