#include "control_colors.h"

#include "color_code.h"

#include <QWidget>

namespace rt::widgets {

void applyTextColor(QWidget& control, qint64 code)
{
    const ColorCode colorCode(code);
    if (!colorCode.isValid())
        return;
    QPalette palette = control.palette();
    const QColor color = colorCode.color(palette);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    control.setPalette(palette);
}

void applyBackColor(QWidget& control, qint64 code)
{
    const ColorCode colorCode(code);
    if (!colorCode.isValid())
        return;
    QPalette palette = control.palette();
    const QColor color = colorCode.color(palette);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, color);
    control.setPalette(palette);
    control.setAutoFillBackground(!colorCode.isTransparent());
}

} // namespace rt::widgets
