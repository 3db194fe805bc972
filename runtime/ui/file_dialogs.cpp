/*
 * Turns a caller's arguments into a DialogRequest, has the provider in force answer it and makes
 * the path in the reply absolute. Opening and saving share askForFile; the folder dialog builds
 * its own request, since it hands back a path alone.
 */
#include "file_dialogs.h"

#include "dialog_provider.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rt {

namespace {

FileChoice askForFile(DialogKind kind, const QString& title, const QString& extension,
                      const QString& filter, const QString& initialFolder)
{
    DialogRequest request;
    request.kind = kind;
    request.title = title;
    request.extension = extension;
    request.filter = filter;
    request.initialFolder = initialFolder;
    const DialogReply reply = dialogProvider().ask(request);

    FileChoice choice;
    // Any negative answer becomes -1, with path and name left empty.
    if (reply.result < 0) {
        choice.result = -1;
        return choice;
    }
    // An answer of 1 without a path counts as cancelled: the choice still holds its default result
    // 0.
    if (reply.result != 1 || reply.path.isEmpty())
        return choice;
    // A relative answer is resolved against the current folder now, so a later change of folder
    // cannot shift it. With /data current, "out/../a.txt" becomes "/data/a.txt".
    QString path = QDir::cleanPath(QDir::current().absoluteFilePath(reply.path));
    // The suffix is what follows the last dot: with the extension "txt", "report" becomes
    // "report.txt", while "report.v2" stays as it is.
    if (!extension.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    choice.result = 1;
    choice.path = path;
    // Taken once the extension is on, so that name and path agree.
    choice.fileName = QFileInfo(path).fileName();
    return choice;
}

} // namespace

FileChoice chooseFileToOpen(const QString& title, const QString& extension, const QString& filter,
                            const QString& initialFolder)
{
    return askForFile(DialogKind::FileOpen, title, extension, filter, initialFolder);
}

FileChoice chooseFileToSave(const QString& title, const QString& extension, const QString& filter,
                            const QString& initialFolder)
{
    // Proposed no folder, the dialog would open on the working folder, among the database's
    // files: it opens where every save dialog that proposes none opens.
    return askForFile(DialogKind::FileSave, title, extension, filter,
                      initialFolder.isEmpty() ? unproposedFolder() : initialFolder);
}

QString unproposedFolder()
{
    // The desktop names its documents folder whether or not it was ever made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString chooseFolder(const QString& title, const QString& initialFolder)
{
    DialogRequest request;
    request.kind = DialogKind::FolderBrowse;
    request.title = title;
    request.initialFolder = initialFolder;
    const DialogReply reply = dialogProvider().ask(request);
    // A dialog that could not be shown gives the same empty string as a cancelled one.
    if (reply.result != 1 || reply.path.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::current().absoluteFilePath(reply.path));
}

} // namespace rt
