/*
 * Lists the SQL files held in the program's Qt resources with their text, and separately the
 * checksums recorded at build time, both as name and value pairs.
 */
#include "schema_files.h"

#include "schema_checksums.h"

#include <QDir>
#include <QFile>

namespace schema {

QList<QPair<QString, QString>> files()
{
    QList<QPair<QString, QString>> result;
    QDir dir(QStringLiteral(":/schema"));
    // Sorted by name, so the order does not depend on how the resources were packed.
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened is left out of the result without an error.
        if (file.open(QIODevice::ReadOnly))
            result.append({name, QString::fromUtf8(file.readAll())});
    }
    return result;
}

QList<QPair<QString, QString>> checksums()
{
    QList<QPair<QString, QString>> result;
    for (const FileChecksum& file : builtChecksums())
        result.append({QString::fromLatin1(file.name), QString::fromLatin1(file.checksum)});
    return result;
}

} // namespace schema
