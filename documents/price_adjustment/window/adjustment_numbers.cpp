/*
 * Builds the TC numbering rule on first use and hands out that one instance.
 */
#include "adjustment_numbers.h"

namespace documents::price_adjustment {

const DocumentNumberRule& documentNumbers()
{
    static const DocumentNumberRule rule = documentNumbering("TC", "yyyyMMdd");
    return rule;
}

} // namespace documents::price_adjustment
