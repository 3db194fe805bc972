#pragma once

#include "condition_row.h"

#include "list/instance/one_off_query.h"

#include <QString>

#include <functional>
#include <vector>

namespace common {

// The condition that condition rows make, ready to narrow one retrieval: every value is
// bound under a :name of its own, never put into the text. `refusal` holds the message for
// a value that is no date or time ("日期格式不对！", "时间格式不对！"); the condition is then
// empty, so a refused confirmation never narrows the list with part of the rows.
struct QueryConditionText {
    rt::list::OneOffQuery query;
    QString refusal;

    bool isEmpty() const { return query.condition.isEmpty(); }
};

// The SQL expression that reads a list column in the list's own query (its select item).
using ColumnExpression = std::function<QString(const QString& column)>;

// The rows that have both a field and a comparison, in order, each joined to the terms before
// it by its relation (a later row without one joins with "and"; the first row's relation is
// dropped). By the field's type letter: c compares the text ("like" finds the value anywhere,
// a % or _ in it standing for any text or any one character), n the value read as a number (0 when it is none), d the
// date, t the date of a date-time, i the time.
QueryConditionText buildQueryCondition(const std::vector<ConditionRow>& rows, const ColumnExpression& columnExpression);

// What 全部 retrieves: every row of the list's own query.
QueryConditionText allRowsCondition();

} // namespace common
