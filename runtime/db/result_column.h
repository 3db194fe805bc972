#pragma once

#include "column_type.h"

#include <QString>

namespace rt {

// One column of a query's result, as the list engine needs it to type and update rows.
struct ResultColumn {
    QString name;           // the result name: the alias, else the column's name
    QString declaredType;   // as the table declares it; empty for an expression
    ColumnType type;        // read from declaredType
    QString tableName;      // the table the column comes from; empty for an expression
    QString originName;     // its name in that table
};

} // namespace rt
