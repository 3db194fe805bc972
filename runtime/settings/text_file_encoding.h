#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rt::files {

// How a text file of this system is encoded. The system's own files are GBK; files
// that the operator brings (an import list saved by an editor) may be UTF-8 or UTF-16.
enum class TextFileEncoding { Gbk, Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom };

// A byte-order mark decides; otherwise bytes that are valid UTF-8 and not plain
// ASCII are UTF-8, and everything else is GBK. Plain ASCII is both, so it gets
// `asciiEncoding`.
TextFileEncoding detectTextFileEncoding(const QByteArray& bytes,
                                        TextFileEncoding asciiEncoding = TextFileEncoding::Gbk);

// The byte-order mark that a file of `encoding` starts with (empty for none).
QByteArray byteOrderMark(TextFileEncoding encoding);

// `bytes` must not hold the byte-order mark.
QString decodeText(const QByteArray& bytes, TextFileEncoding encoding);

// Nothing when `text` holds a character that `encoding` cannot store, so that a
// caller never writes a '?' in place of what it was given. No byte-order mark.
std::optional<QByteArray> encodeText(const QString& text, TextFileEncoding encoding);

} // namespace rt::files
