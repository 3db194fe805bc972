#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace explorer {

// The small shop every window is explored on: the schema, and two rows of everything a window
// retrieves (fixture.sql).

// Makes the database file `path` anew; false with the cause in `error`.
bool makeFixtureDatabase(const QString& path, QString* error);

// Connects the program to rozovu.db of the working folder `folder` (a copy of `templatePath`,
// made anew when that is empty), logs the first operator in and opens the frame, as the log-in
// leaves the program; false with the cause in `error`.
bool startOnFixture(const QString& folder, const QString& templatePath, QString* error);

// What is committed in the database file, table by table (a digest of each table's rows), the
// program's log of its own doings left out.
using Fingerprint = std::map<QString, QByteArray>;
Fingerprint fingerprint(const QString& path);
// The tables whose rows differ between two fingerprints.
QStringList tablesChanged(const Fingerprint& before, const Fingerprint& after);
// Whether any text column of any table holds `text`.
bool storedSomewhere(const QString& path, const QString& text);
// Document headers without a line: a half-written document.
QStringList headersWithoutLines(const QString& path);

} // namespace explorer
