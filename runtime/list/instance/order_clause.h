#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// `sql`, a SELECT, ordered by `orderBy` (SQL text of the program, "rq asc"; never a
// value typed by an operator): its own ORDER BY of the main query is replaced, or
// one is added before a LIMIT or at the end. Nested queries are left alone. No
// value, with the reason in `error`, for text that does not read or has no SELECT.
std::optional<QString> withOrderBy(QStringView sql, QStringView orderBy, QString* error);

} // namespace rt::list
