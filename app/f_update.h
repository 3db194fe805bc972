#pragma once

#include "db/sql_status.h"

#include <QList>
#include <QPair>
#include <QString>

namespace rt {
class Transaction;
}

namespace app {

// Brings the schema up to `version` in one transaction: adds the company footer columns
// dwxx.yw1 … yw3, replaces the stock triggers ywdjmx_del, ywdjmx_insert and
// ywdjmx_update with their statements in `schemaFiles` (each from the last file that makes
// it), drops and recreates every view (with its triggers) of 050_views.sql, and stores
// `version` in bz of the partner row "zzsys". A statement that fails because its work
// is already done (a column that exists) is passed over. Any other failure rolls
// everything back, keeps the old version, and is returned with the statement named in
// sqlErrText, so the upgrade runs again at the next start. The caller shows the notice while it runs.
rt::SqlStatus f_update(rt::Transaction& transaction, const QString& version,
                       const QList<QPair<QString, QString>>& schemaFiles);

} // namespace app
