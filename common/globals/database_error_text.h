#pragma once

#include <QString>

namespace common {

// Keeps the database's reason for the last failed write in errtext, which failure log texts
// carry after their own words; cut to the 100 characters the log's JOB holds.
void keepDatabaseError(const QString& sqlErrText);

} // namespace common
