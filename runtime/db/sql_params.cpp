/*
 * Keeps named and positional host variable values in two separate lists, storing and finding names
 * with the same comparison without regard to case, so that a name occurs once at most.
 */
#include "sql_params.h"

namespace rt {

SqlParams::SqlParams(std::initializer_list<std::pair<QString, Value>> named)
{
    for (const auto& [name, value] : named)
        set(name, value);
}

SqlParams SqlParams::positional(const QList<Value>& values)
{
    SqlParams params;
    params.m_positional = values;
    return params;
}

// Setting "ID" after "id" replaces the value but keeps the first spelling and place.
SqlParams& SqlParams::set(const QString& name, const Value& value)
{
    for (QPair<QString, Value>& entry : m_named) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return *this;
        }
    }
    m_named.append({name, value});
    return *this;
}

SqlParams& SqlParams::append(const Value& value)
{
    m_positional.append(value);
    return *this;
}

// The pointer leads into m_named: use it before the next set(), which may move the entries.
const Value* SqlParams::named(QStringView name) const
{
    for (const QPair<QString, Value>& entry : m_named) {
        if (QStringView(entry.first).compare(name, Qt::CaseInsensitive) == 0)
            return &entry.second;
    }
    return nullptr;
}

Value decimalAtScale(const Decimal& value, int scale)
{
    return Value(value.rounded(scale));
}

} // namespace rt
