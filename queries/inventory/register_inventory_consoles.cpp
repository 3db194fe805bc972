#include "register_inventory_consoles.h"

#include "inventory_members.h"

#include "queries/consoles/frame/query_console.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace queries {

void registerInventoryConsoles(rt::WindowClasses& classes)
{
    registerInventoryConsoles(classes, rt::SystemClock::instance());
}

void registerInventoryConsoles(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Made once: every window of a class refers to its member for its whole life.
    static const std::vector<ConsoleMember> members = inventoryMembers();
    for (const ConsoleMember& member : members)
        classes.add(member.className, [&member, &clock] { return std::make_unique<QueryConsole>(member, clock); });
}

} // namespace queries
