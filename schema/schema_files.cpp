#include "schema_files.h"

#include <QDir>
#include <QFile>

namespace schema {

QList<QPair<QString, QString>> files()
{
    QList<QPair<QString, QString>> result;
    QDir dir(QStringLiteral(":/schema"));
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            result.append({name, QString::fromUtf8(file.readAll())});
    }
    return result;
}

} // namespace schema
