#pragma once

#include <QString>

namespace common {

// One row of a condition grid as stored: the relation ("and", "or"), the field code (a
// type letter c, n, d, t or i followed by the list column's name), the comparison ("=",
// ">", ">=", "<", "<=", "<>", "like") and the value typed or picked. Nulls read as empty.
struct ConditionRow {
    QString relation;
    QString field;
    QString compare;
    QString value;
};

} // namespace common
