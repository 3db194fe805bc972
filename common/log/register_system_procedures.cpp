/*
 * Fills one transaction's procedure registry, which is what lets f_log call p_log by name.
 */
#include "register_system_procedures.h"

#include "p_log.h"

#include "common/procedures/p_hltjs.h"
#include "common/procedures/p_khxybj.h"

#include "db/transaction.h"

namespace common {

void registerSystemProcedures(rt::Transaction& transaction, const rt::Clock& clock)
{
    // The clock is captured by reference and read at each call, so a row carries the time of
    // logging, not of registration.
    transaction.procedures().add(
        QStringLiteral("p_log"), {QStringLiteral("loginid"), QStringLiteral("job")},
        [&clock](rt::Transaction& on, const QList<rt::Value>& arguments) {
            return p_log(on, arguments, clock);
        });
    registerContractSummaryProcedures(transaction.procedures());
    registerCreditAlarmProcedure(transaction.procedures());
}

} // namespace common
