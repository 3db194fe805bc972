#pragma once

#include "value/value.h"

#include <QString>

#include <vector>

namespace rt::list {

// A value the same transaction has already changed in the database before a store writes its
// rows (a trigger that carried the lines to their header's new number, say): a row read with
// `from` in `column` is found as holding `to`.
struct MovedValue {
    QString column;   // the column's name in the database
    rt::Value from;
    rt::Value to;
};

using MovedValues = std::vector<MovedValue>;

} // namespace rt::list
