#pragma once

#include <QString>
#include <QStringView>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}
namespace rt::testing {
class DialogAnswerer;
}

namespace test {

// Shows `w` as the active window, puts the cursor into (row, column) of `list` with what the
// cell holds selected, types `keys` key by key and leaves the cell with Tab.
void typeIntoCell(rt::Window& w, rt::list::ListControl& list, int row, QStringView column, const QString& keys);

// Presses the button `name` of `w` with the mouse.
void pressButton(rt::Window& w, const char* name);

// Presses the button `name` of `w` with the mouse and reads the message boxes it showed, in
// order, joined by "|": a list's box of a database error by its title "数据库错误" (its text is
// the cause in the list's words), any other box by its text.
QString pressAndRead(rt::testing::DialogAnswerer& dialogs, rt::Window& w, const char* name);

} // namespace test
