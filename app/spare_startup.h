#pragma once

#include "ui/screen.h"

#include <QString>

#include <functional>

namespace app {

// The start-up of the spare application objects: the screen check without the
// recommended size, the splash `splashWindow`, and a connection of sqlca to the
// database named by the keys of section "server" of "server.ini" in the current folder;
// then the log-in. A failed connection is reported and leaves the splash up, without
// the log-in. No login name or password is set: the database takes none.
void spareStartup(const std::function<rt::ScreenSize()>& screen, const QString& splashWindow);

} // namespace app
