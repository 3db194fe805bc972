#pragma once

#include "ui/screen.h"
#include "ui/units.h"
#include "ui/window.h"

#include <QPoint>
#include <QWidget>

// Where the window's widget stands, and where it stands when centred on the screen, in pixels:
// comparing pixels avoids the rounding of the units' round trip.
inline QPoint placeOf(const rt::Window& window)
{
    return window.widget()->window()->pos();
}

inline QPoint centredPlace(const rt::Window& window)
{
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    return {rt::units::xToPixels((screen.width - window.width()) / 2),
            rt::units::yToPixels((screen.height - window.height()) / 2)};
}
