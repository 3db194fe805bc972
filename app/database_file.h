#pragma once

#include "db/sql_status.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace rt {
class Transaction;
}

namespace app {

// The database of a working folder is the file rozovu.db in it.
QString databasePath(const QString& workingFolder);

// Connects `transaction` to the working folder's rozovu.db and brings it up to
// `schemaFiles`. When the file is missing, a new database is built from them beside it
// and moved into place only once complete, so a failed installation never leaves a
// half-made rozovu.db behind; an empty file gets them all in place. An existing database
// gets the files it lacks in one transaction; when that fails nothing of it stays, the
// connection is closed and the failure names the file and the refused statement. A
// database of another program is refused and left as it is.
rt::SqlStatus connectDatabase(rt::Transaction& transaction, const QString& workingFolder,
                              const QList<QPair<QString, QString>>& schemaFiles);

// The same for files known first by their checksums (file name, checksum, as the
// database records them) and read, as (file name, text), only when needed: a database
// that records every file with its checksum is only read, and the texts are not read.
rt::SqlStatus connectDatabase(rt::Transaction& transaction, const QString& workingFolder,
                              const QList<QPair<QString, QString>>& checksums,
                              const std::function<QList<QPair<QString, QString>>()>& schemaFiles);

// Connects `transaction` to the database file at `path` only where a save could be written
// (rt::Transaction::writeAccess): a read-only file or folder is a failure of the connection,
// told at start-up as a missing file is, not at the first save.
rt::SqlStatus connectWritable(rt::Transaction& transaction, const QString& path);

// Tells that the database at `path` could not be connected, under "不能连接数据库!": its
// cause in the operator's words where SQLite's code names one (SQLite's own text goes to
// the warning channel), else the failure's own text.
void tellConnectionFailure(const rt::SqlStatus& failure, const QString& path);

} // namespace app
