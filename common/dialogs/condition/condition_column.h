#pragma once

#include <QString>

namespace rt::list {
class ListInstance;
}

namespace common {

// What the list's own SELECT reads for the column `column`: the table column of its select
// item ("ywdj.djhm" for ywdj_djhm), or the item's expression in parentheses. The column's
// name itself when the list has no SELECT that reads, or no such column.
QString conditionColumnExpression(const rt::list::ListInstance& list, const QString& column);

} // namespace common
