/*
 * Writes a colour code into a widget's palette through one helper, which the public functions call
 * with different role lists. The back colour functions also switch background filling, but only
 * when the code held a colour.
 */
#include "control_colors.h"

#include "color_code.h"

#include <QWidget>

#include <initializer_list>

namespace rt::widgets {
namespace {

// Gives the roles the code's colour; false, leaving the palette, when the code is no colour.
bool paintRoles(QWidget& control, const ColorCode& code,
                std::initializer_list<QPalette::ColorRole> roles)
{
    if (!code.isValid())
        return false;
    QPalette palette = control.palette();
    const QColor color = code.color(palette);
    for (const auto role : roles)
        palette.setColor(role, color);
    control.setPalette(palette);
    return true;
}

} // namespace

void applyTextColor(QWidget& control, qint64 code)
{
    paintRoles(control, ColorCode(code), {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

void applyBackColor(QWidget& control, qint64 code)
{
    const ColorCode colorCode(code);
    if (paintRoles(control, colorCode, {QPalette::Window, QPalette::Base, QPalette::Button}))
        control.setAutoFillBackground(!colorCode.isTransparent());
}

void applyAreaBackColor(QWidget& area, qint64 code)
{
    const ColorCode colorCode(code);
    // Base is left out: child widgets inherit this palette, and edits paint their ground with
    // Base.
    if (paintRoles(area, colorCode, {QPalette::Window, QPalette::Button}))
        area.setAutoFillBackground(!colorCode.isTransparent());
}

} // namespace rt::widgets
