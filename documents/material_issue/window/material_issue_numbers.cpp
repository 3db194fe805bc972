/*
 * Builds the two number rules and the receipt row once each, on first use, and hands out
 * references that stay valid until the program ends.
 */
#include "material_issue_numbers.h"

namespace documents::material_issue {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("LY_", "yyMMdd", 3, false, "LY");
    return rule;
}

const DocumentNumberRule& receiptNumbers()
{
    static const DocumentNumberRule rule = cashNumbering("SK", 3, true);
    return rule;
}

const CashRowMember& receiptRow()
{
    // receiptNumbers is passed as a function, not called here.
    static const CashRowMember row{receiptNumbers, QStringLiteral("销售收款"),
                                   QStringLiteral("销售收款[销售单:")};
    return row;
}

} // namespace documents::material_issue
