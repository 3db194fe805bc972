#pragma once

namespace rt {
class Window;
}

namespace app {

// Centres `window` on the screen (flag 0) or in the client area of `frame` (any other
// flag). In the frame the place is (client width − width) / 2 − 10 across and
// (2 × client height − height − frame height) / 2 down, each below 1 becoming 0; on the
// screen nothing is clamped. A null window, a null frame (for the frame case) or a screen
// that cannot be asked leaves the window where it is.
void f_autocenter(rt::Window* window, rt::Window* frame, int flag);

} // namespace app
