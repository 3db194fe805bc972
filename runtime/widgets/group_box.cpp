#include "group_box.h"

#include "ui/unit_geometry.h"

#include <QEvent>

namespace rt::widgets {

GroupBox::GroupBox(const QString& name, const QString& caption, const UnitRect& rect,
                   QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rt::layout::setGeometry(this, rect);
    lower();
}

bool GroupBox::event(QEvent* event)
{
    // A box made before its window (ControlBuilder adopts it later) still goes beneath.
    if (event->type() == QEvent::ParentChange)
        lower();
    return QGroupBox::event(event);
}

} // namespace rt::widgets
