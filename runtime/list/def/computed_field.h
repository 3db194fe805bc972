#pragma once

#include "attribute_list.h"
#include "column_type.h"
#include "list/expr/expression.h"

#include <QString>

#include <optional>

namespace rt::list {

// A computed field: an expression over the row (and over other computed fields),
// read like a column but never stored or written.
struct ComputedField {
    QString name;
    ColumnType type;
    QString expression;
    QString format;
    AttributeList attributes;
    int line = 0;
    std::optional<rt::expr::Expression> compiled;   // set by the check
};

} // namespace rt::list
