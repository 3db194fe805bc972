/*
 * Centres a window by halving the space left on each axis; a window larger than the screen gets a
 * negative position.
 */
#include "centre_on_screen.h"

#include "ui/screen.h"
#include "ui/window.h"

namespace chrome {

void centreOnScreen(rt::Window& window)
{
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    if (window.isSheet() || !screen.isKnown())
        return;
    window.setPosition((screen.width - window.width()) / 2, (screen.height - window.height()) / 2);
}

} // namespace chrome
