/*
 * Registers the sales ranking window by name; its factory holds the clock by reference, so the
 * clock must outlive every window creation through these classes.
 */
#include "register_ranking_windows.h"

#include "w_xsph.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents {

void registerSalesRankingWindows(rt::WindowClasses& classes)
{
    registerSalesRankingWindows(classes, rt::SystemClock::instance());
}

void registerSalesRankingWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_xsph"), [&clock] { return std::make_unique<w_xsph>(clock); });
}

} // namespace documents
