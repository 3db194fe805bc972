/*
 * Turns the filled console fields into one filter expression for a list store, in the order given.
 */
#include "console_filter.h"

#include "list/expr/literal_quoting.h"

namespace masterdata {

QString consoleFilter(const QList<ConsoleCondition>& conditions)
{
    QStringList parts;
    for (const ConsoleCondition& condition : conditions) {
        if (condition.value.isEmpty() || condition.value == u"none")
            continue;
        // The % signs are added after likeLiteral has treated the value, so they stay wildcards,
        // and quoting comes last to enclose them: AB becomes the literal %AB%.
        parts.append(condition.contains
                         ? condition.column + QStringLiteral(" like ")
                               + rt::expr::quoteLiteral(u'%' + rt::expr::likeLiteral(condition.value) + u'%')
                         : condition.column + QStringLiteral(" = ") + rt::expr::quoteLiteral(condition.value));
    }
    return parts.join(QStringLiteral(" and "));
}

} // namespace masterdata
