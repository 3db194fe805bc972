#pragma once

#include <QString>

namespace app {

// What every window of the program shares, set on the application: Qt's Chinese translations,
// the default font and the program's icon, which every window and the window manager show.
void prepareApplication();

// Starts the application in `workingFolder`: runs the start-up of drosmere there (the
// database rozovu.db is opened or created in it, then the log-in shows) and keeps the
// program running while a window is open. Returns the process exit code.
int run(const QString& workingFolder);

} // namespace app
