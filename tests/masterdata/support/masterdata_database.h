#pragma once

#include "masterdata_test.h"

#include <QString>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
class ListStore;
}

// The master-data database with what the window tests do to the lists and forms of their
// windows. A test registers the windows it opens.
class MasterdataDatabase : public masterdata::test::MasterdataTest {
protected:
    static rt::list::ListControl& list(rt::Window& window, const char* name);
    static rt::list::ListStore& rows(rt::Window& window, const char* name);
    static void click(rt::Window& window, const char* control);
    // Presses a button object of a form.
    static void pressFormButton(rt::list::ListControl& form, const char* name);
    // Double-clicks the cell of `column` in `row` of a grid, as the operator does.
    static void doubleClickCell(rt::list::ListControl& grid, int row, const QString& column);
};
