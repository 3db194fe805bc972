#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace schema {

// The schema files carried in the program, as (file name, SQL text), in file-name order.
QList<QPair<QString, QString>> files();

// The same files as (file name, checksum of the text), in the same order, made when the
// program was built: what a database that holds them records, had without reading them.
QList<QPair<QString, QString>> checksums();

} // namespace schema
