/*
 * Reads the position of the focused widget and the form's scroll bars as plain numbers, and puts
 * the focus into a chosen column.
 */
#include "entry_form_place.h"

#include "list/views/list_control.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace test {

FormPlace formPlace(rt::Window& dialog, const rt::list::ListControl& form)
{
    FormPlace place;
    // Without a focus widget the point stays (0, 0), the same as for a field at the client area's
    // corner.
    if (const QWidget* field = QApplication::focusWidget())
        place.field = field->mapTo(dialog.clientArea(), QPoint(0, 0));
    // A presenter that is no scroll area leaves all three numbers at 0.
    if (const auto* area = qobject_cast<const QScrollArea*>(form.presenterWidget())) {
        place.scrolled = area->verticalScrollBar()->value();
        place.range = area->verticalScrollBar()->maximum();
        place.sidewaysRange = area->horizontalScrollBar()->maximum();
    }
    return place;
}

void focusFormColumn(rt::Window& dialog, rt::list::ListControl& form, QStringView column)
{
    QWidget* shown = dialog.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    form.setFocus();
    EXPECT_EQ(form.setColumn(column), 1);
}

} // namespace test
