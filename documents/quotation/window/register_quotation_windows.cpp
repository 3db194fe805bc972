/*
 * Puts the quotation window's factory into the window classes, falling back on the system clock
 * when none is given.
 */
#include "register_quotation_windows.h"

#include "w_bjd.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::quotation {

void registerQuotationWindows(rt::WindowClasses& classes)
{
    registerQuotationWindows(classes, rt::SystemClock::instance());
}

void registerQuotationWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Captured by reference: `clock` has to live as long as the factory.
    classes.add(QStringLiteral("w_bjd"), [&clock] { return std::make_unique<w_bjd>(clock); });
}

} // namespace documents::quotation
