#pragma once

#include "db/sql_status.h"

#include <QList>
#include <QPair>
#include <QString>

namespace rt {
class Transaction;
}

namespace app {

// The database of a working folder is the file rozovu.db in it.
QString databasePath(const QString& workingFolder);

// Connects `transaction` to the working folder's rozovu.db. When the file is missing,
// a new database is built from `schemaFiles` beside it and moved into place only once
// complete, so a failed installation never leaves a half-made rozovu.db behind.
rt::SqlStatus connectDatabase(rt::Transaction& transaction, const QString& workingFolder,
                              const QList<QPair<QString, QString>>& schemaFiles);

} // namespace app
