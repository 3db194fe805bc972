/*
 * Builds each outcome from a default SqlStatus, which already means done with zero rows, and sets
 * just the fields that differ.
 */
#include "sql_status.h"

namespace rt {

SqlStatus SqlStatus::success(qint64 rows)
{
    SqlStatus status;
    status.sqlNRows = rows;
    return status;
}

SqlStatus SqlStatus::noRow()
{
    SqlStatus status;
    status.sqlCode = kNotFound;
    return status;
}

SqlStatus SqlStatus::error(int dbCode, const QString& text)
{
    SqlStatus status;
    status.sqlCode = kError;
    status.sqlDbCode = dbCode;
    status.sqlErrText = text;
    return status;
}

} // namespace rt
