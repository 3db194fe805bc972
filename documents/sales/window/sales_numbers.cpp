/*
 * Builds each of the two XS numbering rules at its first use and returns the same object from then
 * on.
 */
#include "sales_numbers.h"

namespace documents::sales {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("XS", "yyyyMMdd");
    return rule;
}

const DocumentNumberRule& viewNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("XS", "yyyyMMdd", 0, true);
    return rule;
}

} // namespace documents::sales
