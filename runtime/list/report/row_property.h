#pragma once

#include "list/expr/property_expression.h"
#include "value/value.h"

#include <QString>

#include <optional>

namespace rt::expr {
class EvalContext;
}

namespace rt::list {

class ListDefinition;

// One attribute of a layout object, read once for every row it is drawn for: a plain
// value ("500") or "default\texpression". An expression that gives null falls back
// to the default, so a colour or a position never goes missing.
class RowProperty {
public:
    RowProperty() = default;
    // Absent gives an unset property. The definition's check has compiled the
    // expression already; one that fails here counts as its default.
    static RowProperty of(const std::optional<QString>& attribute, const ListDefinition& definition);

    bool isSet() const { return m_set; }
    bool hasExpression() const { return m_property.has_value(); }
    // A plain value, or an expression over the rows alone (Expression::readsOnlyRows).
    bool readsOnlyRows() const { return !m_property || m_property->readsOnlyRows(); }

    rt::Value value(const rt::expr::EvalContext& context, int row) const;
    QString text(const rt::expr::EvalContext& context, int row) const;
    // A whole number: integers, decimals rounded, text that reads as one; else the fallback.
    qint64 integer(const rt::expr::EvalContext& context, int row, qint64 fallback) const;
    // The default as a whole number, for what is decided before any row is evaluated.
    qint64 defaultInteger(qint64 fallback) const { return m_defaultInteger.value_or(fallback); }
    // 1, "yes" and "true" are true; 0, "no" and "false" false; else the fallback.
    bool flag(const rt::expr::EvalContext& context, int row, bool fallback) const;
    // The default read so, for what is decided before any row is evaluated.
    bool defaultFlag(bool fallback) const { return m_set ? flagOf(rt::Value(m_default)).value_or(fallback) : fallback; }

private:
    static std::optional<qint64> integerOf(const rt::Value& value);
    static std::optional<bool> flagOf(const rt::Value& value);

    bool m_set = false;
    QString m_default;
    std::optional<qint64> m_defaultInteger;
    std::optional<rt::expr::PropertyExpression> m_property;
};

} // namespace rt::list
