/*
 * Reads a whole file into memory, decodes it in the detected encoding and splits the text into
 * lines.
 */
#include "text_lines.h"

#include "file_functions.h"
#include "text_file_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rt::files {

std::optional<QStringList> readGbkLines(const QString& path)
{
    const QString local = localPath(path);
    QFile file(local);
    if (!QFileInfo(local).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading fails midway, so the error state tells a
    // partial file from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    const TextFileEncoding encoding = detectTextFileEncoding(bytes);
    bytes.remove(0, byteOrderMark(encoding).size());
    const QString text = decodeText(bytes, encoding);
    if (text.isEmpty())
        return QStringList();

    // CRLF stands first so that it matches as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // "a\nb\n" splits into "a", "b" and ""; one empty entry goes, so "a\n\n" still keeps its blank
    // second line.
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace rt::files
