#pragma once

namespace bench {

// From the call on, every SQLite connection the program opens reports each statement it
// runs, with its bound values and the time it took, on standard error while tracing is on:
// the way to see what a window's operation asks of the database and where its time goes.
void traceConnectionsOpenedFromNowOn();
void setTracing(bool on);

} // namespace bench
