#pragma once

#include <QString>
#include <QStringList>

// The rows of `sql` read through a second, plain SQLite connection on `path` (no
// function of ours registered): what another program sees as committed. Each row is
// its columns as text joined by '|', null as "NULL".
QStringList committedRows(const QString& path, const QString& sql);
