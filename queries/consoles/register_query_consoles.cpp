/*
 * Collects the members of the console families into one list and registers a window class for
 * each, whose factory creates a console from its member and a clock. The overload without a clock
 * uses the system clock.
 */
#include "register_query_consoles.h"

#include "frame/frame_members.h"
#include "frame/query_console.h"
#include "money_flow/money_flow_member.h"
#include "partners/partner_console_members.h"
#include "sales/sales_members.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>
#include <utility>
#include <vector>

namespace queries {

void registerQueryConsoles(rt::WindowClasses& classes)
{
    registerQueryConsoles(classes, rt::SystemClock::instance());
}

void registerQueryConsoles(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Made once: every window of a class refers to its member for its whole life.
    static const std::vector<ConsoleMember> members = [] {
        std::vector<ConsoleMember> all = salesMembers();
        for (ConsoleMember& member : frameMembers())
            all.push_back(std::move(member));
        all.push_back(moneyFlowMember());
        for (ConsoleMember& member : partnerConsoleMembers())
            all.push_back(std::move(member));
        return all;
    }();
    // The factories keep references, so the static list must not grow or be reordered after this,
    // and the clock passed in must outlive every use of the registered classes.
    for (const ConsoleMember& member : members)
        classes.add(member.className, [&member, &clock] { return std::make_unique<QueryConsole>(member, clock); });
}

} // namespace queries
