/*
 * Builds the opening stock's numbering rule on the first call and returns that same object
 * afterwards.
 */
#include "opening_numbers.h"

namespace documents::stock_count {

const DocumentNumberRule& openingNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("QC-", "yyMMdd", 3, false, "QC");
    return rule;
}

} // namespace documents::stock_count
