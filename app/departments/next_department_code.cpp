#include "next_department_code.h"

#include "db/transaction.h"

#include <algorithm>

namespace app {

DepartmentCodeProposal nextDepartmentCode(rt::Transaction& transaction)
{
    // By number, so a code typed by hand as "9" beside "010" is not taken for the largest.
    rt::Value largest;
    const rt::SqlStatus read =
        transaction.selectInto(u"SELECT max(CAST(trim(bmdm) AS INTEGER)) FROM bmxx", {}, {&largest});
    if (read.failed())
        return {};
    const qint64 next = std::max<qint64>(largest.isNull() ? 0 : largest.toInteger(), 0) + 1;
    if (next > 999)
        return {QString(), true};
    return {QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0')), false};
}

} // namespace app
