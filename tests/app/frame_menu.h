#pragma once

#include <QString>

namespace rt {
class MenuItem;
}

namespace app_tests {

// Lets queued work run (posted events, timers due soon) for a short while.
void letTheEventLoopRun();

// Opens the frame w_main as the log-in does, with the operator logged in, and closes what it
// opens of its own beside its sheets (on a new database the company window), as the operator
// does before choosing from the menu.
void openTheFrame();

// The first entry of the frame's menu that opens the class; null for a window only a
// navigation page opens, which opens it by name as the menu does.
rt::MenuItem* menuEntryOpening(const QString& className);

} // namespace app_tests
