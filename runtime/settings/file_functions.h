#pragma once

#include <QString>

// The scripts' file functions. Paths may use '\' as the scripts build them
// ("…\backup\"); it is taken as the folder separator.
namespace rt::files {

QString localPath(const QString& path);

// `path` as a message shows it to the operator: every separator, '\' or '/', the system's own.
QString shownPath(const QString& path);

bool fileExists(const QString& path);        // a file, not a folder
bool directoryExists(const QString& path);

// Creates the folder and any missing parents; true when the folder exists afterwards.
bool createDirectory(const QString& path);

// Bytes of the file, -1 when there is no readable file.
qint64 fileLength(const QString& path);

// The process's current folder; a null string when the system cannot report it.
QString currentDirectory();
bool setCurrentDirectory(const QString& path);

// Copies the whole file. An existing target is replaced, its read-only mark cleared
// first, unless `failIfExists`. False when the source cannot be read or the copy
// fails; the old target is then left as it was, since the copy goes to a temporary
// file beside the target that replaces it only once complete.
bool copyFile(const QString& source, const QString& target, bool failIfExists = false);

} // namespace rt::files
