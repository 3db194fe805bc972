#pragma once

#include <QString>

namespace common {

// Keeps the database's reason for the last failed write in errtext, which the failure lines
// of the operation log carry; cut to the 100 characters the log's JOB holds.
void keepErrtext(const QString& reason);

} // namespace common
