/*
 * Supplies the numbering rules of the return and of its refund row as function-local statics, each
 * built on the first call and handed out by reference from then on.
 */
#include "sales_return_numbers.h"

namespace documents::sales_return {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("XTH", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& refundNumbers()
{
    static const DocumentNumberRule rule = cashNumbering("THXSK");
    return rule;
}

const CashRowMember& refundRow()
{
    static const CashRowMember row{refundNumbers, QStringLiteral("销售退货款"),
                                   QStringLiteral("销售退货款[退货单:")};
    return row;
}

} // namespace documents::sales_return
