#include "gf_center_window.h"

#include "ui/window.h"

namespace app {

void gf_center_window(rt::Window& window)
{
    gf_center_window(window, rt::screenSizeInUnits());
}

void gf_center_window(rt::Window& window, const rt::ScreenSize& screen)
{
    if (!screen.isKnown())
        return;
    // Integer division cuts toward zero, as the halving of the difference must.
    window.setX((screen.width - window.width()) / 2);
    window.setY((screen.height - window.height()) / 2);
}

} // namespace app
