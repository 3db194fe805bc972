#include "backup_paths.h"

namespace common {

QString proposedBackupFolder(const QString& base, const QDateTime& when)
{
    return base + QStringLiteral("\\backup\\") + when.toString(QStringLiteral("yyyyMMddHHmm"));
}

QString backupTargetFolder(const QString& field)
{
    if (field.endsWith(QLatin1Char('\\')) || field.endsWith(QLatin1Char('/')))
        return field;
    return field + QLatin1Char('\\');
}

QString backupTargetFile(const QString& targetFolder)
{
    return targetFolder + QStringLiteral("rozovu.db");
}

} // namespace common
