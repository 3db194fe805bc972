/*
 * Implements string built-ins that count UTF-16 code units, turning 1-based positions into
 * QString's 0-based ones and clamping or rejecting arguments out of range.
 */
#include "string_functions.h"

namespace rt::text {
namespace {

qsizetype leadingSpaces(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text[count] == u' ')
        ++count;
    return count;
}

qsizetype trailingSpaces(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == u' ')
        ++count;
    return count;
}

} // namespace

QString trim(const QString& text)
{
    const qsizetype leading = leadingSpaces(text);
    // In a text of spaces only, both counts cover the same characters: three spaces would give the
    // length 3 - 3 - 3.
    if (leading == text.size())
        return QString();
    return text.mid(leading, text.size() - leading - trailingSpaces(text));
}

QString leftTrim(const QString& text)
{
    return text.mid(leadingSpaces(text));
}

QString rightTrim(const QString& text)
{
    return text.left(text.size() - trailingSpaces(text));
}

int pos(const QString& text, const QString& part, int start)
{
    if (part.isEmpty())
        return 0;
    const qsizetype from = qsizetype(std::max(start, 1)) - 1;
    if (from >= text.size())
        return 0;
    // indexOf gives -1 for an absent part, which becomes 0; a match counts from the beginning of
    // the text, not from start.
    return int(text.indexOf(part, from, Qt::CaseSensitive) + 1);
}

QString space(int count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

QString replace(const QString& text, int start, int count, const QString& replacement)
{
    if (start < 1 || count < 0)
        return text;
    // Start and count are clamped one after the other, so no sum of the two can overflow. For
    // "abcdef", 2 and 3, this replaces "bcd".
    const qsizetype from = std::min<qsizetype>(start - 1, text.size());
    const qsizetype length = std::min<qsizetype>(count, text.size() - from);
    QString result = text;
    return result.replace(from, length, replacement);
}

QString fill(const QString& pattern, int length)
{
    // An empty pattern would keep the loop below from ever ending.
    if (pattern.isEmpty() || length <= 0)
        return QString();
    QString result;
    result.reserve(length);
    while (result.size() < length)
        result += pattern;
    result.truncate(length);
    return result;
}

} // namespace rt::text
