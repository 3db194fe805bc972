#include "register_purchase_queries.h"

#include "purchase_query_member.h"
#include "w_jhsptj.h"

#include "queries/consoles/frame/query_console.h"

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
    // Made once: every window of the class refers to its member for its whole life.
    static const ConsoleMember purchases = purchaseQueryMember();
    classes.add(purchases.className, [&clock] { return std::make_unique<QueryConsole>(purchases, clock); });
    classes.add(QStringLiteral("w_jhsptj"), [&clock] { return std::make_unique<w_jhsptj>(clock); });
}

} // namespace queries
