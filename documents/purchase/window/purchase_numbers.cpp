/*
 * Builds the number rules of the receipts and of their view, each once at its first call and
 * shared afterwards.
 */
#include "purchase_numbers.h"

namespace documents::purchase {

const DocumentNumberRule& receiptNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("JH", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& viewNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("JH", "yyyyMMdd", 0, true);
    return rule;
}

const DocumentNumberRule& viewPaymentNumbers()
{
    static const DocumentNumberRule rule = cashNumbering("JHFK", 0, true);
    return rule;
}

const CashRowMember& viewPaymentRow()
{
    // The rule goes in as a function, not called here. The second text stops at the colon because
    // the receipt's number and the closing bracket follow it.
    static const CashRowMember row{viewPaymentNumbers, QStringLiteral("进货付款"),
                                   QStringLiteral("进货付款[进货单:")};
    return row;
}

} // namespace documents::purchase
