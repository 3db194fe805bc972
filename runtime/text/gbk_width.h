#pragma once

#include <QStringView>

namespace rt::text {

// True when GBK writes the (non-ASCII) code unit in two bytes; false for what it
// cannot hold, which it writes as the one byte '?', and for the one-byte euro sign.
// Read from the encoder itself, 256 code units at a time on first use.
bool takesTwoGbkBytes(char16_t unit);

// One character of a text as GBK counts it.
struct GbkCharacter {
    qsizetype units;  // 1, or 2 for a surrogate pair
    int bytes;        // 1 or 2
};

// A surrogate pair is a character GBK cannot hold: one byte.
inline GbkCharacter gbkCharacterAt(QStringView text, qsizetype at)
{
    const char16_t unit = text[at].unicode();
    if (unit < 0x80)
        return {1, 1};
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {2, 1};
    return {1, takesTwoGbkBytes(unit) ? 2 : 1};
}

// The character that ends just before `end`.
inline GbkCharacter gbkCharacterBefore(QStringView text, qsizetype end)
{
    const char16_t unit = text[end - 1].unicode();
    if (unit < 0x80)
        return {1, 1};
    if (QChar::isLowSurrogate(unit) && end >= 2 && text[end - 2].isHighSurrogate())
        return {2, 1};
    return {1, takesTwoGbkBytes(unit) ? 2 : 1};
}

} // namespace rt::text
