#pragma once

#include "db/sql_params.h"

#include <QString>

namespace rt::list {

// One statement an update sends for one row: the SQL with '?' for every value and
// the values in their order.
struct UpdateStatement {
    enum class Kind { Delete, Update, Insert };

    Kind kind = Kind::Update;
    QString sql;
    rt::SqlParams params;
};

} // namespace rt::list
