/*
 * Builds each numbering rule once, on first call, and returns a reference to that same object ever
 * after.
 */
#include "quotation_numbers.h"

namespace documents::quotation {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("BJ", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& viewNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("BJ", "yyyyMMdd", 0, true);
    return rule;
}

const DocumentNumberRule& receiptNumbers()
{
    static const DocumentNumberRule rule = cashNumbering("XSSK", 0, true);
    return rule;
}

const CashRowMember& receiptRow()
{
    // Takes the function receiptNumbers itself, not its result, so initialising this row does not
    // itself build the rule.
    static const CashRowMember row{receiptNumbers, QStringLiteral("销售收款"),
                                   QStringLiteral("销售收款[销售单:")};
    return row;
}

} // namespace documents::quotation
