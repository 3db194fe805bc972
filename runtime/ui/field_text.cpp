#include "field_text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace rt {

void selectFieldText(QWidget* field)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else if (auto* inner = field ? field->findChild<QLineEdit*>() : nullptr)
        inner->selectAll();
}

} // namespace rt
