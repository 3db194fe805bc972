/*
 * Builds the stock count's numbering rule on the first call and returns that same object
 * afterwards.
 */
#include "count_numbers.h"

namespace documents::stock_count {

const DocumentNumberRule& countNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("PD-", "yyMMdd", 3, false, "PD");
    return rule;
}

} // namespace documents::stock_count
