#pragma once

#include <QString>

namespace app {

// Starts the application in `workingFolder`: runs the start-up of drosmere there (the
// database rozovu.db is opened or created in it, then the log-in shows) and keeps the
// program running while a window is open. Returns the process exit code.
int run(const QString& workingFolder);

} // namespace app
