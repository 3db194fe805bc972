#pragma once

#include "value/value.h"

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>
#include <utility>

namespace rt {

// The values of a statement's host variables. A named host variable (:name, also
// @name or $name) takes the value set under its name, matched without regard to
// case; a ? takes the next positional value. When no name is set at all, every host
// variable, named or not, takes the positional values in the order it first appears
// in the statement (a name used twice is one host variable).
//
// A Decimal is bound as REAL exactly as it is: round it to its column's scale first
// (decimalAtScale). Dates and date-times are bound as "yyyy-MM-dd HH:mm:ss" (a date at
// 00:00:00), times as "HH:mm:ss", an invalid date as null, booleans as 1 or 0.
class SqlParams {
public:
    SqlParams() = default;
    SqlParams(std::initializer_list<std::pair<QString, Value>> named);

    static SqlParams positional(const QList<Value>& values);

    SqlParams& set(const QString& name, const Value& value);
    SqlParams& append(const Value& value);

    // The value set under `name` (without its ':'), or nullptr.
    const Value* named(QStringView name) const;
    const QList<QPair<QString, Value>>& names() const { return m_named; }
    const QList<Value>& positions() const { return m_positional; }
    bool hasNames() const { return !m_named.isEmpty(); }
    bool isEmpty() const { return m_named.isEmpty() && m_positional.isEmpty(); }

private:
    QList<QPair<QString, Value>> m_named;
    QList<Value> m_positional;
};

// `value` rounded half away from zero to `scale` places, ready to bind to a column of
// that scale.
Value decimalAtScale(const Decimal& value, int scale);

} // namespace rt
