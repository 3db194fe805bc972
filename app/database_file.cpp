/*
 * Gives the caller's transaction an open, writable and up-to-date connection to the working
 * folder's database. The overload that takes file texts works out their checksums and hands over
 * to the one that takes checksums. That one builds a missing file, connects through
 * connectWritable and compares the recorded checksums before it asks for the texts of an existing
 * database. A new file is built over the same transaction object, so buildNewDatabase closes it
 * again before the real connection is made.
 */
#include "database_file.h"

#include "db/failure_cause.h"
#include "db/owner_only_file.h"
#include "db/schema_installer.h"
#include "db/transaction.h"
#include "ui/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace app {

QString databasePath(const QString& workingFolder)
{
    return QDir(workingFolder).filePath(QStringLiteral("rozovu.db"));
}

namespace {

rt::SqlStatus buildNewDatabase(rt::Transaction& transaction, const QString& target,
                               const QList<QPair<QString, QString>>& schemaFiles,
                               const QList<QPair<QString, QString>>& checksums)
{
    // A partial file left by an interrupted run is removed first; CreateIfMissing would otherwise
    // open it and install the schema over its remains.
    const QString partial = target + QStringLiteral(".new");
    QFile::remove(partial);
    rt::SqlStatus status = transaction.connect(partial, rt::Transaction::OpenMode::CreateIfMissing);
    if (status.ok())
        status = rt::installSchema(transaction, schemaFiles, checksums);
    // Closed on success and failure alike, before the file is renamed or removed. An error of the
    // close counts only when nothing failed earlier, so the first cause is the one returned.
    const rt::SqlStatus closed = transaction.disconnect();
    if (status.ok())
        status = closed;
    // QFile::rename does not overwrite: if the target has appeared in the meantime it stays as it
    // is, and the partial file is removed below.
    if (status.ok() && !QFile::rename(partial, target))
        status = rt::SqlStatus::error(rt::dbcode::kNotConnected,
                                      QStringLiteral("不能建立数据库文件 ") + target);
    if (!status.ok())
        QFile::remove(partial);
    return status;
}

} // namespace

rt::SqlStatus connectDatabase(rt::Transaction& transaction, const QString& workingFolder,
                              const QList<QPair<QString, QString>>& schemaFiles)
{
    QList<QPair<QString, QString>> checksums;
    for (const auto& [name, text] : schemaFiles)
        checksums.append({name, rt::schemaChecksum(text)});
    return connectDatabase(transaction, workingFolder, checksums, [&] { return schemaFiles; });
}

rt::SqlStatus connectDatabase(rt::Transaction& transaction, const QString& workingFolder,
                              const QList<QPair<QString, QString>>& checksums,
                              const std::function<QList<QPair<QString, QString>>()>& schemaFiles)
{
    const QString path = databasePath(workingFolder);
    if (!QFile::exists(path)) {
        const rt::SqlStatus built = buildNewDatabase(transaction, path, schemaFiles(), checksums);
        if (!built.ok())
            return built;
    } else if (QFileInfo(path).size() == 0) {
        // An empty file becomes the database as a new one does, and as private.
        rt::createOwnerOnlyFile(path);
    }
    const rt::SqlStatus connected = connectWritable(transaction, path);
    // A failed connection and a database that already records every file both end here, with the
    // result of the connection as the answer.
    if (!connected.ok() || rt::recordsEveryFile(transaction, checksums))
        return connected;
    const rt::SchemaUpgrade upgrade = rt::upgradeSchema(transaction, schemaFiles());
    // An edited file alone is only warned about; the connection stays open and counts as a
    // success.
    for (const QString& edited : upgrade.edited)
        qWarning("%s: changed since the database got it; the change is not applied", qPrintable(edited));
    // The connection is closed before either failure is returned, so the caller never holds a
    // transaction on a refused or half-upgraded database.
    if (upgrade.foreign || upgrade.status.failed()) {
        transaction.disconnect();
        if (upgrade.foreign)
            return rt::SqlStatus::error(rt::dbcode::kNotConnected, path + QStringLiteral(" 不是本系统的数据库文件"));
        rt::SqlStatus failed = upgrade.status;
        failed.sqlErrText = QStringLiteral("数据库升级失败: ") + failed.sqlErrText;
        return failed;
    }
    return connected;
}

rt::SqlStatus connectWritable(rt::Transaction& transaction, const QString& path)
{
    rt::SqlStatus connected = transaction.connect(path);
    if (connected.ok())
        connected = transaction.writeAccess();
    // This also closes a file that opened but failed the write check.
    if (connected.failed())
        transaction.disconnect();
    return connected;
}

void tellConnectionFailure(const rt::SqlStatus& failure, const QString& path)
{
    rt::warnFailure(failure);
    rt::messageBox(QStringLiteral("不能连接数据库!"), rt::openFailureText(failure, path));
}

} // namespace app
