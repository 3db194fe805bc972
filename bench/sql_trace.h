#pragma once

#include <QtGlobal>

namespace bench {

// From the call on, every SQLite connection the program opens reports each statement it
// runs, with its bound values and the time it took, on standard error while tracing is on:
// the way to see what a window's operation asks of the database and where its time goes.
void traceConnectionsOpenedFromNowOn();
void setTracing(bool on);

// How long the connections traced held SQLite's write lock, from the start of the statement
// that took it to the end of the one that let it go (COMMIT, ROLLBACK), summed since the last
// call, in nanoseconds.
qint64 takeWriteLockNanoseconds();

} // namespace bench
