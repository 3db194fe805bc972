/*
 * Picture button that shows the link pointer and turns Enter into a click.
 */
#include "uo_pic.h"

#include "ui/keys.h"
#include "widgets/pointer_shape.h"

#include <QKeyEvent>

namespace common {

uo_pic::uo_pic(const QString& name, const QString& pictureName, const rt::UnitRect& rect,
               QWidget* parent)
    : PictureButton(name, pictureName, rect, parent)
{
    setCursor(rt::widgets::pointerShape(u"HyperLink!"));
    setOriginalSize(true);
}

void uo_pic::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || rt::isKeyDown(Qt::Key_Return)) {
        emit clicked();
        return;
    }
    // Names PictureControl, not the direct base, so any key handling of PictureButton is passed
    // over.
    PictureControl::keyPressEvent(event);
}

} // namespace common
