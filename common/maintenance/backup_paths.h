#pragma once

#include <QDateTime>
#include <QString>

namespace common {

// The backup folder proposed when the backup window opens: `base` (the data source's
// "PATH" value), "\backup\", then the date "yyyyMMdd" and the time "HHmm" of `when`.
// Without a base it is backup/ and the stamp under `workingFolder`: the root of the file
// system, where the bare "\backup\" would lead, is not the operator's to write.
QString proposedBackupFolder(const QString& base, const QString& workingFolder, const QDateTime& when);

// The folder a backup writes into: the text of the path field with a folder separator
// appended unless it already ends with one.
QString backupTargetFolder(const QString& field);

// The question asked before a missing target folder is made; it names the folder with this
// system's separators, whichever the field was typed with.
QString missingFolderQuestion(const QString& targetFolder);

// The copy's file in that folder; its name is always rozovu.db.
QString backupTargetFile(const QString& targetFolder);

// Whether the copy would land on the database file that is open: a copy put in its place
// would replace the file under its own connection, whose later writes would then be lost.
bool isTheOpenDatabase(const QString& targetFile, const QString& databasePath);

} // namespace common
