#include "gf_center_window.h"

#include "common/windows/centre_on_screen.h"

namespace app {

void gf_center_window(rt::Window& window)
{
    common::centreOnScreen(window);
}

void gf_center_window(rt::Window& window, const rt::ScreenSize& screen)
{
    common::centreOnScreen(window, screen);
}

} // namespace app
