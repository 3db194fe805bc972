#include "serial_file.h"

#include "text/gbk.h"

#include <QFile>

namespace documents::serial_import {

std::optional<QStringList> serialFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    for (QString line : rt::text::fromGbk(file.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace documents::serial_import
