#pragma once

#include "sql_status.h"

#include <QList>
#include <QPair>
#include <QString>

namespace rt {

class Transaction;

// Applies schema files, (file name, SQL text) in the order given, to the connected
// database in one transaction: either every file is in and committed, or nothing is
// and the failure names the file ("020_stock.sql: no such table: ywdjmx"). The texts
// are plain SQLite (triggers and views included) and hold no COMMIT or ROLLBACK.
SqlStatus installSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files);

} // namespace rt
