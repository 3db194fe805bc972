/*
 * Wraps Qt's file and folder calls for paths that may be written with '\'. Each function that
 * takes a path passes it through localPath before the file system sees it, so callers need not
 * convert anything. copyFile is the one with several steps: it checks both ends, makes the target
 * writable, then streams the source through a QSaveFile.
 */
#include "file_functions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rt::files {

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

bool copyContents(QFile& source, QSaveFile& target)
{
    while (!source.atEnd()) {
        // An empty chunk alone is no failure; only one with an error set is. A read that fails
        // after giving some bytes is caught by the check after the loop.
        const QByteArray chunk = source.read(kCopyChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return false;
        if (target.write(chunk) != chunk.size())
            return false;
    }
    return source.error() == QFileDevice::NoError;
}

} // namespace

QString localPath(const QString& path)
{
    QString local = path;
    // Replaced by hand because Qt's own conversion leaves '\' alone where '/' is the native
    // separator.
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(localPath(path));
}

bool fileExists(const QString& path)
{
    return QFileInfo(localPath(path)).isFile();
}

bool directoryExists(const QString& path)
{
    return QFileInfo(localPath(path)).isDir();
}

bool createDirectory(const QString& path)
{
    const QString local = localPath(path);
    if (local.isEmpty())
        return false;
    return QDir().mkpath(local) && directoryExists(local);
}

qint64 fileLength(const QString& path)
{
    const QFileInfo info(localPath(path));
    if (!info.isFile() || !info.isReadable())
        return -1;
    return info.size();
}

QString currentDirectory()
{
    const QString current = QDir::currentPath();
    return current.isEmpty() ? QString() : current;
}

bool setCurrentDirectory(const QString& path)
{
    return QDir::setCurrent(localPath(path));
}

bool copyFile(const QString& sourcePath, const QString& targetPath, bool failIfExists)
{
    const QString targetLocal = localPath(targetPath);
    QFile source(localPath(sourcePath));
    // The source is opened before the target is touched, so an unreadable source leaves the
    // target's permissions alone too.
    if (!QFileInfo(source.fileName()).isFile() || !source.open(QIODevice::ReadOnly))
        return false;

    if (QFileInfo(targetLocal).isDir())
        return false;
    QFile existing(targetLocal);
    const bool targetExists = existing.exists();
    if (targetExists && failIfExists)
        return false;
    const QFileDevice::Permissions oldPermissions = existing.permissions();
    const QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteUser;
    // QSaveFile will not open over a target that is not writable, so the write bits are added
    // first. The old bits come back only when the copy fails; after a successful copy the target
    // stays writable.
    if (targetExists && (oldPermissions & writable) != writable)
        existing.setPermissions(oldPermissions | writable);

    QSaveFile target(targetLocal);
    const bool copied = target.open(QIODevice::WriteOnly) && copyContents(source, target)
                        && target.commit();
    if (!copied) {
        target.cancelWriting();
        if (targetExists)
            existing.setPermissions(oldPermissions);
    }
    return copied;
}

} // namespace rt::files
