/*
 * Adds w_ckdb_pl to the window classes, on the system clock unless the caller passes another.
 */
#include "register_transfer_windows.h"

#include "w_ckdb_pl.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::transfer {

void registerTransferWindows(rt::WindowClasses& classes)
{
    registerTransferWindows(classes, rt::SystemClock::instance());
}

void registerTransferWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Only a reference is captured, so the clock must outlive the registration.
    classes.add(QStringLiteral("w_ckdb_pl"), [&clock] { return std::make_unique<w_ckdb_pl>(clock); });
}

} // namespace documents::transfer
