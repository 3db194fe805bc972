/*
 * Names and places the box, and withholds Qt's own tick on a click while the box is not automatic.
 */
#include "check_box.h"

#include "ui/unit_geometry.h"

namespace rt::widgets {

CheckBox::CheckBox(const QString& name, const QString& caption, const UnitRect& rect,
                   QWidget* parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
}

// Qt calls this before it emits clicked(), so a handler of a non-automatic box still finds the old
// state.
void CheckBox::nextCheckState()
{
    if (m_automatic)
        QCheckBox::nextCheckState();
}

} // namespace rt::widgets
