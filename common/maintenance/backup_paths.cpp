#include "backup_paths.h"

#include "settings/file_functions.h"

#include <QFileInfo>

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

bool isTheOpenDatabase(const QString& targetFile, const QString& databasePath)
{
    const QFileInfo target(rt::files::localPath(targetFile));
    const QFileInfo database(databasePath);
    return target.exists() && database.exists() && target.canonicalFilePath() == database.canonicalFilePath();
}

} // namespace common
