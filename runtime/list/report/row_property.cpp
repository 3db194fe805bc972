/*
 * Turns an attribute string into a value for each row: of() splits it once into a default and,
 * after a tab, an expression, and the readers evaluate that expression for the row asked for. They
 * share two conversions, integerOf() and flagOf(), which return nothing for a value they can't
 * read, so that the reader can fall back. An unset property gives null, empty text or the caller's
 * fallback.
 */
#include "row_property.h"

#include "list/def/list_definition.h"

namespace rt::list {

RowProperty RowProperty::of(const std::optional<QString>& attribute, const ListDefinition& definition)
{
    RowProperty property;
    if (!attribute)
        return property;
    property.m_set = true;
    // In "500\texpression" the tab is at 3, so the default is "500"; the parser below still gets
    // the whole attribute.
    const qsizetype tab = attribute->indexOf(u'\t');
    property.m_default = tab < 0 ? *attribute : attribute->first(tab);
    // Converted once here, so integer() need not parse a plain value again for every row.
    property.m_defaultInteger = integerOf(rt::Value(property.m_default));
    if (tab >= 0) {
        auto parsed = rt::expr::PropertyExpression::parse(*attribute, definition.names(), definition.functions);
        if (parsed.ok())
            property.m_property = std::move(parsed.value());
    }
    return property;
}

std::optional<qint64> RowProperty::integerOf(const rt::Value& value)
{
    switch (value.kind()) {
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Boolean:
        return value.toInteger();
    case rt::Value::Kind::Decimal:
    case rt::Value::Kind::Real:
        return value.toDecimal().rounded(0).toLongLong();
    case rt::Value::Kind::Text: {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
        // Text such as "12.6" is no whole number, but it parses as a decimal and gives 13.
        const std::optional<rt::Decimal> decimal = rt::Decimal::parse(value.toString().toStdString());
        if (decimal)
            return decimal->rounded(0).toLongLong();
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

rt::Value RowProperty::value(const rt::expr::EvalContext& context, int row) const
{
    if (!m_set)
        return {};
    if (m_property) {
        rt::Value computed = m_property->value(context, row);
        if (!computed.isNull())
            return computed;
    }
    return rt::Value(m_default);
}

QString RowProperty::text(const rt::expr::EvalContext& context, int row) const
{
    if (!m_property)
        return m_default;
    return value(context, row).toString();
}

qint64 RowProperty::integer(const rt::expr::EvalContext& context, int row, qint64 fallback) const
{
    if (!m_set)
        return fallback;
    if (!m_property)
        return m_defaultInteger.value_or(fallback);
    // A null or unreadable result falls to the default's number, then to the caller's fallback.
    if (const std::optional<qint64> computed = integerOf(m_property->value(context, row)))
        return *computed;
    return m_defaultInteger.value_or(fallback);
}

bool RowProperty::flag(const rt::expr::EvalContext& context, int row, bool fallback) const
{
    if (!m_set)
        return fallback;
    // A null result has already become the default inside value(); a result that reads as neither
    // true nor false goes straight to the fallback.
    return flagOf(value(context, row)).value_or(fallback);
}

std::optional<bool> RowProperty::flagOf(const rt::Value& value)
{
    if (value.kind() == rt::Value::Kind::Text) {
        const QString folded = value.toString().trimmed().toLower();
        if (folded == u"yes" || folded == u"true")
            return true;
        if (folded == u"no" || folded == u"false")
            return false;
    }
    if (const std::optional<qint64> number = integerOf(value))
        return *number != 0;
    return std::nullopt;
}

} // namespace rt::list
