/*
 * Tells which encoding a file's bytes are in and converts between bytes and QString in that
 * encoding. To read, detect the encoding first, cut off as many bytes as byteOrderMark returns for
 * it, then give the rest and the same encoding to decodeText. GBK goes through rt::text, the
 * Unicode encodings through Qt's converters.
 */
#include "text_file_encoding.h"

#include "text/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace rt::files {

namespace {

bool isPlainAscii(const QByteArray& bytes)
{
    for (char c : bytes) {
        // Where char is signed, byte 0xB0 would compare as -80 and pass for ASCII without the
        // cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of a state kept
    // for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() returns a proxy that converts when it becomes a QString, so hasError() means
    // something only after this assignment.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

QStringConverter::Encoding unicodeEncoding(TextFileEncoding encoding)
{
    switch (encoding) {
    case TextFileEncoding::Utf16LeBom:
        return QStringConverter::Utf16LE;
    case TextFileEncoding::Utf16BeBom:
        return QStringConverter::Utf16BE;
    // Both UTF-8 kinds. Gbk would land here too, so the callers branch off to rt::text first.
    default:
        return QStringConverter::Utf8;
    }
}

} // namespace

TextFileEncoding detectTextFileEncoding(const QByteArray& bytes, TextFileEncoding asciiEncoding)
{
    // Marks come first: EF BB BF is itself valid UTF-8 and would otherwise be reported as Utf8,
    // leaving the mark in the text.
    if (bytes.startsWith(byteOrderMark(TextFileEncoding::Utf8Bom)))
        return TextFileEncoding::Utf8Bom;
    if (bytes.startsWith(byteOrderMark(TextFileEncoding::Utf16LeBom)))
        return TextFileEncoding::Utf16LeBom;
    if (bytes.startsWith(byteOrderMark(TextFileEncoding::Utf16BeBom)))
        return TextFileEncoding::Utf16BeBom;
    // Must precede the UTF-8 test, which ASCII also passes. Empty input counts as ASCII.
    if (isPlainAscii(bytes))
        return asciiEncoding;
    // For example B0 A1, "啊" in GBK, cannot be UTF-8, since B0 is a continuation byte and starts
    // no sequence.
    return isValidUtf8(bytes) ? TextFileEncoding::Utf8 : TextFileEncoding::Gbk;
}

QByteArray byteOrderMark(TextFileEncoding encoding)
{
    switch (encoding) {
    case TextFileEncoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextFileEncoding::Utf16LeBom:
        return QByteArrayLiteral("\xFF\xFE");
    case TextFileEncoding::Utf16BeBom:
        return QByteArrayLiteral("\xFE\xFF");
    case TextFileEncoding::Gbk:
    case TextFileEncoding::Utf8:
        break;
    }
    return {};
}

QString decodeText(const QByteArray& bytes, TextFileEncoding encoding)
{
    if (encoding == TextFileEncoding::Gbk)
        return rt::text::fromGbk(bytes);
    QStringDecoder decoder(unicodeEncoding(encoding), QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeText(const QString& text, TextFileEncoding encoding)
{
    if (encoding == TextFileEncoding::Gbk) {
        QByteArray bytes = rt::text::toGbk(text);
        // toGbk writes '?' for what GBK cannot hold; a round trip shows whether it had to.
        if (rt::text::fromGbk(bytes) != text)
            return std::nullopt;
        return bytes;
    }
    QStringEncoder encoder(unicodeEncoding(encoding), QStringConverter::Flag::Stateless);
    // As in isValidUtf8, the conversion runs on assignment to QByteArray and has to come before
    // hasError().
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace rt::files
