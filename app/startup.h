#pragma once

#include <QString>

namespace app {

// Starts the application in `workingFolder`: opens or creates the database there
// and shows the first window. Returns the process exit code once the last window closes.
int run(const QString& workingFolder);

} // namespace app
