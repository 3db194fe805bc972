#pragma once

#include <QString>
#include <QStringList>

namespace masterdata {

// Runs a report's fill procedure on sqlca with its arguments bound and commits it. A failed
// call or commit is rolled back, the notice "计算中......." closed and the failure told;
// the caller then stops. On success the notice stays for the caller to close.
bool fillReportTable(const QString& procedure, const QStringList& arguments);

// Closes the notice "计算中......." when it is open.
void closeComputingNotice();

} // namespace masterdata
