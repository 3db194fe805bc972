/*
 * Gives the three window names of each cash member a factory that builds the list, entry dialog or
 * view with that member's description.
 */
#include "register_cash_windows.h"

#include "cash/entry/cash_entry_dialog.h"
#include "cash/list/cash_list_window.h"
#include "cash/view/cash_view_dialog.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::cash {

void registerCashWindows(rt::WindowClasses& classes)
{
    registerCashWindows(classes, rt::SystemClock::instance());
}

void registerCashWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    for (const CashMember& member : cashMembers()) {
        const CashMember* m = &member;
        classes.add(member.list, [m] { return std::make_unique<CashListWindow>(*m); });
        // The factories outlive this loop: `m` stays good because cashMembers() returns a static
        // vector, and `clock` is held by reference, so it must live as long as the registered
        // classes.
        classes.add(member.dialog, [m, &clock] { return std::make_unique<CashEntryDialog>(*m, clock); });
        classes.add(member.view, [m] { return std::make_unique<CashViewDialog>(*m); });
    }
}

} // namespace documents::cash
