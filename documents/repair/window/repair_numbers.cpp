/*
 * Builds each of the two repair numbering rules once, on first call, and returns that same object
 * by reference afterwards.
 */
#include "repair_numbers.h"

namespace documents::repair {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("WX", "yyMMdd");
    return rule;
}

const DocumentNumberRule& viewDocumentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("WX-", "yyMMdd", 3, false, "WX");
    return rule;
}

} // namespace documents::repair
