/*
 * Gives the primary screen's size in pixels, or converted to layout units by separate horizontal
 * and vertical scales.
 */
#include "os_environment.h"

#include "ui/units.h"

#include <QGuiApplication>
#include <QScreen>

namespace rt::widgets {

ScreenSize screenSizeInPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return ScreenSize{};
    const QSize size = screen->size();
    return ScreenSize{size.width(), size.height()};
}

ScreenSize screenSizeInUnits()
{
    const ScreenSize pixels = screenSizeInPixels();
    // An unknown size goes back as it is, so callers test isKnown() here too.
    if (!pixels.isKnown())
        return pixels;
    return ScreenSize{rt::units::xFromPixels(pixels.width), rt::units::yFromPixels(pixels.height)};
}

} // namespace rt::widgets
