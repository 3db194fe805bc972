#pragma once

namespace explorer {

class Exploration;

// The routes an operator takes on every window, in this order, each ended by a leaving.
enum Route { BetweenRowsAndFields = 0, TypedTextBeforeButtons = 1, DigitsWhereTheCursorLands = 2 };
constexpr int kRouteCount = 3;

// Runs `route` on the explored window until it is done or the window has gone.
void runRoute(Exploration& exploration, int route);
// Leaves the window at the end of `route`: Esc, Enter on the first field or the close box, in
// turn by the seed.
void leave(Exploration& exploration, int route);
// "7" typed as soon as the window that has just opened has the focus, with no pause.
void typeSevenAtOnce(Exploration& exploration);

} // namespace explorer
