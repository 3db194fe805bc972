/*
 * Builds each numbering rule once, on its first call, and returns that same object afterwards.
 */
#include "exchange_numbers.h"

namespace documents::exchange {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("HJ-", "yyMMdd", 3, false, "HJ");
    return rule;
}

const DocumentNumberRule& receiptNumbers()
{
    static const DocumentNumberRule rule = [] {
        // Starts from the SK cash rule and redirects only the count, to djhm and rq of ywdj.
        DocumentNumberRule counted = cashNumbering("SK");
        counted.countTable = QStringLiteral("ywdj");
        counted.countNumberColumn = QStringLiteral("djhm");
        counted.countDateColumn = QStringLiteral("rq");
        return counted;
    }();
    return rule;
}

} // namespace documents::exchange
