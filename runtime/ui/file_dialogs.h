#pragma once

#include <QString>

namespace rt {

// What a file dialog hands back: result 1 with the full path and the bare file name of the
// choice, 0 when cancelled, -1 when the dialog could not be shown (path and name then empty).
struct FileChoice {
    int result = 0;
    QString path;
    QString fileName;
};

// The file-open dialog: `extension` (without the dot) is added to a chosen name that has none;
// `filter` is written as the scripts write it (see qtNameFilters).
FileChoice chooseFileToOpen(const QString& title, const QString& extension, const QString& filter,
                            const QString& initialFolder = {});

// The file-save dialog, with the same rules. Unlike the system it replaces, it never changes the
// current folder: the path handed back is always absolute. Without `initialFolder` it opens on
// unproposedFolder().
FileChoice chooseFileToSave(const QString& title, const QString& extension, const QString& filter,
                            const QString& initialFolder = {});

// The folder a dialog opens on where its caller proposes none: the desktop's documents folder,
// the home folder where that does not exist; never the working folder the program runs in.
QString unproposedFolder();

// The folder-browse dialog: the chosen folder's full path, or "" when cancelled.
QString chooseFolder(const QString& title, const QString& initialFolder = {});

} // namespace rt
