/*
 * Works out where a backup goes: a time-stamped folder is proposed, the chosen folder gets a
 * closing separator, and the file name is appended to it. isTheOpenDatabase then tells whether
 * that file is the database itself.
 */
#include "backup_paths.h"

#include "settings/file_functions.h"

#include <QDir>
#include <QFileInfo>

namespace common {

QString proposedBackupFolder(const QString& base, const QString& workingFolder, const QDateTime& when)
{
    // The stamp stops at minutes, so two proposals within one minute name the same folder.
    const QString stamp = when.toString(QStringLiteral("yyyyMMddHHmm"));
    if (base.isEmpty())
        return QDir(workingFolder).filePath(QStringLiteral("backup/") + stamp);
    return base + QStringLiteral("\\backup\\") + stamp;
}

QString backupTargetFolder(const QString& field)
{
    if (field.endsWith(QLatin1Char('\\')) || field.endsWith(QLatin1Char('/')))
        return field;
    return field + QLatin1Char('\\');
}

QString missingFolderQuestion(const QString& targetFolder)
{
    return QStringLiteral("\r由于目录下文件夹不存在\r\r将创建 ") + rt::files::shownPath(targetFolder)
           + QStringLiteral(" 文件夹");
}

// Expects the folder as backupTargetFolder returns it, since no separator is added here.
QString backupTargetFile(const QString& targetFolder)
{
    return targetFolder + QStringLiteral("rozovu.db");
}

bool isTheOpenDatabase(const QString& targetFile, const QString& databasePath)
{
    const QFileInfo target(rt::files::localPath(targetFile));
    const QFileInfo database(databasePath);
    // Canonical paths make two spellings of one file equal. They are empty for absent files, so
    // without the exists() checks two absent files would compare as the same.
    return target.exists() && database.exists() && target.canonicalFilePath() == database.canonicalFilePath();
}

} // namespace common
