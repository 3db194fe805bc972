/*
 * Builds one filter expression out of the filled fields, in the order given.
 */
#include "held_rows_filter.h"

#include "list/expr/literal_quoting.h"

namespace queries {

QString heldRowsFilter(const QList<HeldRowsCondition>& conditions)
{
    QStringList parts;
    for (const HeldRowsCondition& condition : conditions) {
        if (condition.value.isEmpty() || condition.value == u"none")
            continue;
        // The typed text is escaped before the outer percent signs are added, so those two stay
        // wildcards while a percent sign typed by the user is matched as a character.
        parts.append(condition.contains
                         ? condition.column + QStringLiteral(" like ")
                               + rt::expr::quoteLiteral(u'%' + rt::expr::likeLiteral(condition.value) + u'%')
                         : condition.column + QStringLiteral(" = ") + rt::expr::quoteLiteral(condition.value));
    }
    return parts.join(QStringLiteral(" and "));
}

} // namespace queries
