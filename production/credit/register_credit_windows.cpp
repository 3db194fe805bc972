/*
 * Registers the credit alarm window, with the system clock unless another is given.
 */
#include "register_credit_windows.h"

#include "w_xybj.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace production {

void registerCreditWindows(rt::WindowClasses& classes)
{
    registerCreditWindows(classes, rt::SystemClock::instance());
}

// The factory keeps a reference to the clock, which must outlive it.
void registerCreditWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_xybj"), [&clock] { return std::make_unique<w_xybj>(clock); });
}

} // namespace production
