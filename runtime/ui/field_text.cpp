/*
 * Finds the part of a control that takes the typing: lineEditOf searches down through the
 * children, fieldHolderOf climbs the parents.
 */
#include "field_text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace rt {

void selectFieldText(QWidget* field)
{
    // Asked before its inner edit is looked for, as a spin box's own selectAll leaves out prefix
    // and suffix.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else if (QLineEdit* line = lineEditOf(field))
        line->selectAll();
}

QLineEdit* lineEditOf(QWidget* field)
{
    auto* line = qobject_cast<QLineEdit*>(field);
    return line || !field ? line : field->findChild<QLineEdit*>();
}

FieldHolder* fieldHolderOf(QWidget* widget)
{
    for (QWidget* control = widget; control; control = control->parentWidget()) {
        if (auto* holder = dynamic_cast<FieldHolder*>(control))
            return holder;
        // Tested after the cast, so the window itself can be the holder.
        if (control->isWindow())
            break;
    }
    return nullptr;
}

} // namespace rt
