#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace documents::serial_import {

// The lines of a serial file (one serial a line) in file order, each whole: a tab or any other
// character within a line stays part of it, so that the import can tell a line that is no
// serial. A file that reads as UTF-8 (marked or not) is read so, any other as GBK, the text
// files of the shop's own tools. Line endings go; blank lines are left out. None when the
// file cannot be read.
std::optional<QStringList> serialFileLines(const QString& path);

} // namespace documents::serial_import
