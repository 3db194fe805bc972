/*
 * Lets a cash row without a document number pass as a success before the shared recalculation is
 * reached, and fits failure texts to the log.
 */
#include "outstanding_amount.h"

#include "documents/family/cash_part/outstanding_amount.h"

namespace documents::cash {

bool writeOutstanding(const QString& djhm, const QString& amountColumn)
{
    return djhm.isEmpty() || writeOutstandingAmount(djhm, amountColumn);
}

QString failureLogText(const QString& fixed, const QString& databaseText)
{
    return (fixed + databaseText).left(100);
}

} // namespace documents::cash
