/*
 * Turns the start of the application into opening one window by name.
 */
#include "toolbar.h"

#include "ui/window_functions.h"

namespace chrome {

void toolbar::open(const QString&)
{
    rt::open(QStringLiteral("w_main"));
}

} // namespace chrome
