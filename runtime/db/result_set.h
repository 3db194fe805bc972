#pragma once

#include "result_column.h"
#include "value/value.h"

#include <QList>

namespace rt {

// Rows read to the end, with their columns: what a procedure hands back as its
// result set and what SqlCursor::fetchAll gives.
struct ResultSet {
    QList<ResultColumn> columns;
    QList<QList<Value>> rows;
};

} // namespace rt
