/*
 * Builds the transfers' numbering rule at the first call and shares it.
 */
#include "transfer_numbers.h"

namespace documents::transfer {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("CKDB", "yyMMdd");
    return rule;
}

} // namespace documents::transfer
