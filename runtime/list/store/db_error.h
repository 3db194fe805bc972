#pragma once

#include "row_status.h"

#include "db/sql_status.h"

#include <QString>

namespace rt::list {

// A failure of the database while a store retrieved or updated: what the
// transaction reported and, for an update, the statement and the row it wrote.
struct DbError {
    int sqlDbCode = 0;
    QString sqlErrText;
    QString sql;
    int row = 0;                    // 0 when no row is concerned
    Buffer buffer = Buffer::Primary;
    // An UPDATE or DELETE found its row nowhere: another program changed or deleted it since
    // it was read.
    bool rowChanged = false;
    // The failure came while rows were read, not written: its cause is told in words of any
    // work, not of saving.
    bool reading = false;

    // The failure as the transaction reported it.
    rt::SqlStatus status() const { return rt::SqlStatus::error(sqlDbCode, sqlErrText); }
};

} // namespace rt::list
