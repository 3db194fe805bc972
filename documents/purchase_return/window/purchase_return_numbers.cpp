/*
 * Builds the number rules of the purchase returns and their refund rows, each once at its first
 * call.
 */
#include "purchase_return_numbers.h"

namespace documents::purchase_return {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("JTH", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& refundNumbers()
{
    static const DocumentNumberRule rule = cashNumbering("THJHK");
    return rule;
}

const CashRowMember& refundRow()
{
    // refundNumbers is passed as a function; the return's number and the closing bracket follow
    // the second text.
    static const CashRowMember row{refundNumbers, QStringLiteral("进货退货款"),
                                   QStringLiteral("进货退货款[退货单:")};
    return row;
}

} // namespace documents::purchase_return
