#pragma once

#include <QIcon>

namespace rt::widgets {

// The program's own icon (the stock picture "AppIcon!"): a handset with a price tag on a teal
// tile, painted at the sizes a title bar, a task bar and a window switcher ask for.
QIcon applicationIcon();

} // namespace rt::widgets
