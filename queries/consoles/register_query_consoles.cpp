#include "register_query_consoles.h"

#include "frame/frame_members.h"
#include "frame/query_console.h"
#include "money_flow/money_flow_member.h"
#include "sales/sales_members.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace queries {

void registerQueryConsoles(rt::WindowClasses& classes)
{
    registerQueryConsoles(classes, rt::SystemClock::instance());
}

void registerQueryConsoles(rt::WindowClasses& classes, const rt::Clock& clock)
{
    for (const ConsoleMember* member :
         {&salesQuery(), &exchangeQuery(), &repairQuery(), &transferQuery(), &priceAdjustmentQuery(),
          &stockCountQuery(), &receiptQuery(), &otherExpenseQuery(), &otherIncomeQuery(), &moneyFlowQuery()})
        classes.add(member->className, [member, &clock] { return std::make_unique<QueryConsole>(*member, clock); });
}

} // namespace queries
