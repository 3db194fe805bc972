/*
 * Reads a serial file and drops its blank lines; trimming serves that test alone, so lines kept
 * stay whole.
 */
#include "serial_file.h"

#include "settings/text_lines.h"

namespace documents::serial_import {

std::optional<QStringList> serialFileLines(const QString& path)
{
    std::optional<QStringList> lines = rt::files::readGbkLines(path);
    if (lines)
        lines->removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

} // namespace documents::serial_import
