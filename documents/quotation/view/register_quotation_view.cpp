/*
 * Adds a factory for the view to the window classes; the overload without a clock passes on the
 * system's.
 */
#include "register_quotation_view.h"

#include "w_bjd_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::quotation {

void registerQuotationView(rt::WindowClasses& classes)
{
    registerQuotationView(classes, rt::SystemClock::instance());
}

void registerQuotationView(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory keeps a reference, so `clock` must outlive it.
    classes.add(QStringLiteral("w_bjd_v"), [&clock] { return std::make_unique<w_bjd_v>(clock); });
}

} // namespace documents::quotation
