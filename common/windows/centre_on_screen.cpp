#include "centre_on_screen.h"

#include "ui/screen.h"
#include "ui/window.h"

namespace common {

bool centreOnScreen(rt::Window& window)
{
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    if (!screen.isKnown())
        return false;
    window.setPosition((screen.width - window.width()) / 2, (screen.height - window.height()) / 2);
    return true;
}

} // namespace common
