/*
 * Looks up a control by name each time a criterion asks for its field and reduces it to text,
 * date, ticked and enabled state. The first matching control kind decides what is read; other
 * kinds give only their enabled state.
 */
#include "window_fields.h"

#include "ui/window.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

namespace queries {

FieldReader fieldsOfWindow(const QWidget& window)
{
    // The reader keeps a reference, so it must not outlive the window.
    return [&window](const QString& name) {
        FieldState state;
        QWidget* control = window.findChild<QWidget*>(name);
        if (!control)
            return state;
        state.enabled = control->isEnabled();
        if (auto* mask = qobject_cast<rt::widgets::EditMask*>(control)) {
            state.text = mask->text();
            state.date = mask->date();
        } else if (auto* list = qobject_cast<rt::widgets::DropDownListBox*>(control)) {
            state.text = list->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            state.text = edit->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            state.checked = button->isChecked();
        }
        return state;
    };
}

FieldReader fieldsOfWindow(const rt::Window& window)
{
    return fieldsOfWindow(*window.widget());
}

} // namespace queries
