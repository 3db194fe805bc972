#include "centre_on_screen.h"

#include "ui/units.h"
#include "ui/window.h"

namespace common {

bool centreOnScreen(rt::Window& window)
{
    return centreOnScreen(window, rt::screenSizeInUnits());
}

bool centreOnScreen(rt::Window& window, const rt::ScreenSize& screen)
{
    if (!screen.isKnown())
        return false;
    // The window's width and height are its content's; its place is that of its frame.
    const QMargins frame = window.frameMargins();
    const int width = window.width() + rt::units::xFromPixels(frame.left() + frame.right());
    const int height = window.height() + rt::units::yFromPixels(frame.top() + frame.bottom());
    window.setPosition((screen.width - width) / 2, (screen.height - height) / 2);
    return true;
}

} // namespace common
