#include "register_purchase_queries.h"

#include "w_cx_jhd.h"
#include "w_jhsptj.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace queries {

void registerPurchaseQueries(rt::WindowClasses& classes)
{
    registerPurchaseQueries(classes, rt::SystemClock::instance());
}

void registerPurchaseQueries(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_cx_jhd"), [&clock] { return std::make_unique<w_cx_jhd>(clock); });
    classes.add(QStringLiteral("w_jhsptj"), [&clock] { return std::make_unique<w_jhsptj>(clock); });
}

} // namespace queries
