#include "database_file.h"

#include "db/schema_installer.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>

namespace app {

QString databasePath(const QString& workingFolder)
{
    return QDir(workingFolder).filePath(QStringLiteral("rozovu.db"));
}

namespace {

rt::SqlStatus buildNewDatabase(rt::Transaction& transaction, const QString& target,
                               const QList<QPair<QString, QString>>& schemaFiles)
{
    const QString partial = target + QStringLiteral(".new");
    QFile::remove(partial);
    rt::SqlStatus status = transaction.connect(partial, rt::Transaction::OpenMode::CreateIfMissing);
    if (status.ok())
        status = rt::installSchema(transaction, schemaFiles);
    const rt::SqlStatus closed = transaction.disconnect();
    if (status.ok())
        status = closed;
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
    const QString path = databasePath(workingFolder);
    if (!QFile::exists(path)) {
        const rt::SqlStatus built = buildNewDatabase(transaction, path, schemaFiles);
        if (!built.ok())
            return built;
    }
    return transaction.connect(path);
}

} // namespace app
