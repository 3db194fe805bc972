/*
 * Holds the one shared base rule, which stockInRule copies before replacing the prefix.
 */
#include "stock_in_numbers.h"

namespace documents::stock_in {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("CR-", "yyMMdd", 3, false, "CR");
    return rule;
}

} // namespace documents::stock_in
