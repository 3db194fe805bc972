#pragma once

#include "expr_result.h"
#include "expression.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::expr {

class ColumnNames;
class EvalContext;
class FunctionRegistry;

// A property of a definition object written "default<tab>expression", as
// x="500\tInteger(describe('spdm.X')) + (Integer(describe('spdm.Width')) - 70)" or
// background.color="15793151\tif(getrow()=currentrow(),rgb(0,255,255),15793151)".
// Without a tab the property is the plain value.
class PropertyExpression {
public:
    static ExprResult<PropertyExpression> parse(QStringView attribute, const ColumnNames& columns,
                                                const FunctionRegistry* functions = nullptr);

    // The expression's value for the row, or the default text without one.
    rt::Value value(const EvalContext& context, int row) const;
    const QString& defaultText() const { return m_default; }
    bool hasExpression() const { return m_expression.has_value(); }
    // A plain value, or an expression over the rows alone (Expression::readsOnlyRows).
    bool readsOnlyRows(bool currentRowToo = false) const
    {
        return !m_expression || m_expression->readsOnlyRows(currentRowToo);
    }
    // The attribute as written, for Describe.
    const QString& text() const { return m_text; }

private:
    QString m_text;
    QString m_default;
    std::optional<Expression> m_expression;
};

} // namespace rt::expr
