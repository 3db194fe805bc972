/*
 * Finds a line list's rule by name; the first match wins, and the pointer refers into the caller's
 * own rules.
 */
#include "product_line_rule.h"

#include <QLatin1String>

namespace common {

const ProductLineRule* findProductLineRule(std::span<const ProductLineRule> rules, QStringView lines)
{
    for (const ProductLineRule& rule : rules)
        if (lines.compare(QLatin1String(rule.lines), Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

} // namespace common
