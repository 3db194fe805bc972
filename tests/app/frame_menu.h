#pragma once

#include <QString>

#include <string>
#include <vector>

namespace rt {
class MenuItem;
class Window;
namespace widgets {
class CommandButton;
}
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

// Opens the class as the operator does: its menu entry chosen, or by name as a page does (or
// as a window no entry opens is opened); then lets the event loop run.
void openFromTheMenu(const QString& className);

// The window classes the frame's menu entries and the navigation pages open that the program
// holds, each once, by name.
std::vector<std::string> reachableWindowClasses();

// The visible button of `window` whose caption, its blanks left out, begins with `caption`.
rt::widgets::CommandButton* buttonCaptioned(rt::Window& window, const QString& caption);

} // namespace app_tests
