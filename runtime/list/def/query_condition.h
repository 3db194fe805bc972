#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// `sql`, a SELECT, with `condition` added to the conditions of its main query:
// "WHERE (its own) AND (condition)", or "WHERE (condition)" put before its GROUP BY,
// HAVING, ORDER BY or LIMIT when it has no WHERE. Nested queries are left alone. No
// value, with the reason in `error`, for text that does not read or a compound
// SELECT (UNION, EXCEPT, INTERSECT), whose conditions are not one.
std::optional<QString> withCondition(QStringView sql, QStringView condition, QString* error);

} // namespace rt::list
