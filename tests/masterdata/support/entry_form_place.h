#pragma once

#include <QPoint>
#include <QString>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace test {

// Where an entry dialog's form stands: the field with the cursor, in the dialog, and the
// form's scroll bars.
struct FormPlace {
    QPoint field;
    int scrolled = 0;
    int range = 0;
    int sidewaysRange = 0;
};

FormPlace formPlace(rt::Window& dialog, const rt::list::ListControl& form);

// Shows the dialog as the active window and puts the cursor into `column` of the form's
// current row, so that keys go where an operator's would.
void focusFormColumn(rt::Window& dialog, rt::list::ListControl& form, QStringView column);

} // namespace test
