/*
 * Measures the primary screen's whole geometry in pixels and converts it to layout units, an
 * unknown size passing through as -1 by -1.
 */
#include "screen.h"

#include "units.h"

#include <QGuiApplication>
#include <QScreen>

namespace rt {

ScreenSize screenSizeInPixels()
{
    if (!qGuiApp)
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

ScreenSize screenSizeInUnits()
{
    const ScreenSize pixels = screenSizeInPixels();
    // Converted, the unknown -1 would turn into -5 by -4 units.
    if (!pixels.isKnown())
        return {};
    return {units::xFromPixels(pixels.width), units::yFromPixels(pixels.height)};
}

} // namespace rt
