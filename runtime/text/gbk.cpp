#include "gbk.h"

#include "iconv_converter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace rt::text {
namespace {

// A character GBK cannot hold is written as '?'.
IconvConverter::Substitute questionMarkFor(const unsigned char* bytes, size_t available)
{
    const unsigned char lead = bytes[0];
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return {std::min(length, available), QByteArray("?")};
}

// GB18030 reads every GBK sequence but the one-byte euro sign 0x80, which the
// encoder writes; any other byte that reads as nothing becomes U+FFFD.
IconvConverter::Substitute unicodeFor(const unsigned char* bytes, size_t)
{
    if (bytes[0] == 0x80)
        return {1, QByteArray("\xE2\x82\xAC")};
    return {1, QByteArray("\xEF\xBF\xBD")};
}

IconvConverter& encoder()
{
    thread_local IconvConverter converter("GBK", "UTF-8", questionMarkFor);
    return converter;
}

IconvConverter& decoder()
{
    thread_local IconvConverter converter("UTF-8", "GB18030", unicodeFor);
    return converter;
}

// Where each character of a text lies in the text and in its GBK bytes.
struct CharacterSpan {
    qsizetype textStart;   // in UTF-16 units
    qsizetype textLength;  // 1, or 2 for a surrogate pair
    int byteStart;         // 0-based
    int byteLength;        // 1 or 2
};

std::vector<CharacterSpan> characterSpans(const QString& text)
{
    const QByteArray bytes = toGbk(text);
    std::vector<CharacterSpan> spans;
    int byteAt = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()
                ? 2 : 1;
        // Every character became one byte (ASCII, '?') or a lead byte >= 0x81 and a trail byte.
        const bool twoBytes = text[at].unicode() >= 0x80 && byteAt + 1 < bytes.size()
                              && static_cast<unsigned char>(bytes[byteAt]) >= 0x81;
        spans.push_back({at, length, byteAt, twoBytes ? 2 : 1});
        byteAt += twoBytes ? 2 : 1;
        at += length;
    }
    return spans;
}

// The characters that lie wholly inside bytes [firstByte, endByte) (0-based).
QString charactersWithin(const QString& text, int firstByte, int endByte)
{
    qsizetype from = -1, to = -1;
    for (const CharacterSpan& span : characterSpans(text)) {
        if (span.byteStart < firstByte || span.byteStart + span.byteLength > endByte)
            continue;
        if (from < 0)
            from = span.textStart;
        to = span.textStart + span.textLength;
    }
    return from < 0 ? QString() : text.mid(from, to - from);
}

} // namespace

QByteArray toGbk(const QString& text)
{
    return encoder().convert(text.toUtf8());
}

QString fromGbk(const QByteArray& bytes)
{
    return QString::fromUtf8(decoder().convert(bytes));
}

int compareGbk(const QString& a, const QString& b)
{
    const QByteArray left = toGbk(a), right = toGbk(b);
    const int common = int(std::min(left.size(), right.size()));
    const int byBytes = common == 0 ? 0 : std::memcmp(left.constData(), right.constData(), size_t(common));
    if (byBytes != 0)
        return byBytes < 0 ? -1 : 1;
    return left.size() < right.size() ? -1 : (left.size() > right.size() ? 1 : 0);
}

int byteLength(const QString& text)
{
    return int(toGbk(text).size());
}

QString byteLeft(const QString& text, int bytes)
{
    return bytes <= 0 ? QString() : charactersWithin(text, 0, bytes);
}

QString byteRight(const QString& text, int bytes)
{
    if (bytes <= 0)
        return QString();
    const int length = byteLength(text);
    return charactersWithin(text, std::max(0, length - bytes), length);
}

QString byteMid(const QString& text, int startByte1Based, int bytes)
{
    if (startByte1Based < 1 || bytes == 0)
        return QString();
    const int first = startByte1Based - 1;
    const int end = bytes < 0 ? byteLength(text) : first + std::min(bytes, byteLength(text));
    return charactersWithin(text, first, end);
}

int bytePos(const QString& text, const QString& part, int startByte1Based)
{
    if (part.isEmpty())
        return 0;
    const int first = std::max(startByte1Based, 1) - 1;
    const std::vector<CharacterSpan> spans = characterSpans(text);
    const auto start = std::find_if(spans.begin(), spans.end(),
                                    [first](const CharacterSpan& span) { return span.byteStart >= first; });
    if (start == spans.end())
        return 0;
    // A match must begin on a character: never inside a surrogate pair.
    for (qsizetype found = text.indexOf(part, start->textStart); found >= 0;
         found = text.indexOf(part, found + 1)) {
        const auto match = std::find_if(start, spans.end(),
                                        [found](const CharacterSpan& span) { return span.textStart == found; });
        if (match != spans.end())
            return match->byteStart + 1;
    }
    return 0;
}

int gb2312Code(QChar character)
{
    if (character.unicode() < 0x80 || character.isSurrogate())
        return 0;
    const QByteArray bytes = toGbk(QString(character));
    if (bytes.size() != 2)
        return 0;
    return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
}

} // namespace rt::text
