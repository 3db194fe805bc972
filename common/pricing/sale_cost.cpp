/*
 * Finds a product's cost price with one query on spkc.
 */
#include "sale_cost.h"

#include "db/sqlca.h"

namespace common {

rt::Value saleCost(const QString& spdm, const rt::Value& yssj2)
{
    rt::Value largest;
    const rt::SqlStatus status = rt::sqlca().selectInto(u"SELECT max(cbdj) FROM spkc WHERE spdm = :spdm",
                                                        {{QStringLiteral("spdm"), spdm}}, {&largest});
    // A failed query takes the same way out as a null or zero maximum: yssj2 is returned.
    if (!status.ok() || largest.isNull() || largest.toDecimal().isZero())
        return yssj2;
    return largest.toDecimal();
}

} // namespace common
