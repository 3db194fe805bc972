/*
 * Defaults for a context without groups, crosstab, pages or code tables, to be overridden where a
 * context has them.
 */
#include "eval_context.h"

namespace rt::expr {

// With no range, an aggregate "for group N" gives null.
std::optional<RowRange> EvalContext::groupRange(int, int) const
{
    return std::nullopt;
}

std::optional<RowRange> EvalContext::crosstabRange(int) const
{
    return std::nullopt;
}

rt::Value EvalContext::crosstabSum(int, int) const
{
    return {};
}

int EvalContext::page(int) const
{
    return 1;
}

QString EvalContext::describe(const QString&) const
{
    return QStringLiteral("!");
}

QString EvalContext::lookupDisplay(int row, int column) const
{
    return value(row, column).toString();
}

} // namespace rt::expr
