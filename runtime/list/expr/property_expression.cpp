/*
 * Splits an attribute at its first tab into a default text and a compiled expression; value()
 * evaluates the expression when there is one.
 */
#include "property_expression.h"

namespace rt::expr {

ExprResult<PropertyExpression> PropertyExpression::parse(QStringView attribute, const ColumnNames& columns,
                                                         const FunctionRegistry* functions)
{
    PropertyExpression property;
    property.m_text = attribute.toString();
    const qsizetype tab = attribute.indexOf(u'\t');
    if (tab < 0) {
        property.m_default = property.m_text;
        return property;
    }
    property.m_default = attribute.first(tab).toString();
    auto expression = Expression::compile(attribute.sliced(tab + 1), columns, functions);
    if (!expression.ok()) {
        // The compiler counts positions from the text after the tab, so they are moved to the
        // whole attribute: with the tab at index 3, position 2 becomes 6.
        ExprError error = expression.error();
        if (error.position > 0)
            error.position += int(tab) + 1;
        return error;
    }
    property.m_expression = std::move(expression.value());
    return property;
}

rt::Value PropertyExpression::value(const EvalContext& context, int row) const
{
    if (!m_expression)
        return rt::Value(m_default);
    return m_expression->evaluate(context, row);
}

} // namespace rt::expr
