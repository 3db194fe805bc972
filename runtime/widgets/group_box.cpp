#include "group_box.h"

#include "unit_geometry.h"

namespace rt::widgets {

GroupBox::GroupBox(const QString& name, const QString& caption, const UnitRect& rect,
                   QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeInUnits(*this, rect);
    lower();
}

} // namespace rt::widgets
