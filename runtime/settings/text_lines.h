#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rt::files {

// The lines of a plain-text file such as a serial-number import list: one entry per
// line, line breaks (CRLF, LF or CR) removed, no entry after a final line break.
// GBK unless the file is marked or recognisable as UTF-8 or UTF-16 (see
// detectTextFileEncoding). Nothing when the file cannot be read.
std::optional<QStringList> readGbkLines(const QString& path);

} // namespace rt::files
