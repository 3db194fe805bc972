#pragma once

#include "sql_status.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace rt {

class Transaction;

// Schema files are (file name, SQL text) pairs in file-name order. The texts are plain
// SQLite (triggers and views included) and hold no COMMIT or ROLLBACK. A database
// records in its table schema_file the name and a checksum of every file it holds.

// Applies every file to the connected (new) database in one transaction and records
// each: either every file is in and committed, or nothing is and the failure names the
// file and the refused statement ("020_stock.sql: CREATE TRIGGER …: no such table: ywdjmx").
// `checksums` (file name, checksum) may give the checksums of some files where they are
// known already (made when the program was built); the others are computed.
SqlStatus installSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files,
                        const QList<QPair<QString, QString>>& checksums = {});

struct SchemaUpgrade {
    SqlStatus status;
    QStringList applied;  // the files applied now, in order
    QStringList edited;   // files held whose text is not the one they were applied from
    // The database holds tables, none of them a schema file's: another program's
    // database, left untouched.
    bool foreign = false;
};

// Brings the connected database up to `files`: every file it does not hold is applied,
// in order, in one transaction that also records it; a failure rolls everything back
// and names the file and the refused statement. A database that records nothing (made
// before files were recorded) holds a file when it has every table the file creates;
// a file without tables, when it has each of the file's other objects as the file
// defines them; a file of rows only, when it holds any file. An empty database gets
// every file. A database that needs nothing is only read.
SchemaUpgrade upgradeSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files);

// The checksum a database records of a schema file's text.
QString schemaChecksum(const QString& text);

// Whether the connected database records every file of `checksums` (file name, checksum)
// with that checksum, so that upgradeSchema of those files would apply nothing and find
// nothing edited: a start can tell that without reading the files' texts. Only reads; a
// failure to read the record answers false (upgradeSchema then says what failed).
bool recordsEveryFile(Transaction& transaction, const QList<QPair<QString, QString>>& checksums);

} // namespace rt
