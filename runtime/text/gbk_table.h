#pragma once

#include <QStringView>

#include <array>
#include <atomic>
#include <cstdint>

namespace rt::text {

namespace detail {

// 256 code units of the table. `read` is checked on every lookup, inline: a
// comparison looks up two characters at every step, and a call per lookup
// nearly doubles its time.
struct GbkBlock {
    std::atomic<bool> read{false};
    std::array<std::uint16_t, 256> codes{};
};

// Constant-initialised, so no guard runs on each call.
inline std::array<GbkBlock, 256>& gbkBlocks()
{
    static constinit std::array<GbkBlock, 256> blocks;
    return blocks;
}

void readGbkBlock(GbkBlock& block, char16_t firstUnit);

// The GBK code of a character beyond the BMP, as gbkCode: a handful of them (U+20087
// at FE51 …) are GBK characters, every other is '?'.
std::uint16_t gbkCodeBeyondBmp(char32_t character);

} // namespace detail

// The GBK code of a UTF-16 code unit: the byte of a one-byte character, or lead
// byte * 256 + trail byte of a two-byte one. What GBK cannot hold is the '?' it
// is written as; so is a surrogate, whose pairing the caller decides. Read from
// the encoder itself, 256 code units at a time on first use. Codes order as the
// bytes do: every one-byte code is below every lead byte.
inline std::uint16_t gbkCode(char16_t unit)
{
    detail::GbkBlock& block = detail::gbkBlocks()[unit >> 8];
    if (!block.read.load(std::memory_order_acquire))
        detail::readGbkBlock(block, char16_t(unit & 0xFF00));
    return block.codes[unit & 0xFF];
}

// One character of a text as GBK writes it.
struct GbkCharacter {
    qsizetype units;     // 1, or 2 for a surrogate pair
    std::uint16_t code;  // as gbkCode
    int bytes;           // 1 or 2
};

// A code unit that is no part of a surrogate pair.
inline GbkCharacter gbkCharacterOfUnit(char16_t unit)
{
    if (unit < 0x80)
        return {1, unit, 1};
    const std::uint16_t code = gbkCode(unit);
    return {1, code, code > 0xFF ? 2 : 1};
}

// A surrogate pair: as a rule a character GBK cannot hold, one byte '?'.
inline GbkCharacter gbkCharacterOfPair(QChar high, QChar low)
{
    const std::uint16_t code = detail::gbkCodeBeyondBmp(QChar::surrogateToUcs4(high, low));
    return {2, code, code > 0xFF ? 2 : 1};
}

inline GbkCharacter gbkCharacterAt(QStringView text, qsizetype at)
{
    const char16_t unit = text[at].unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return gbkCharacterOfPair(text[at], text[at + 1]);
    return gbkCharacterOfUnit(unit);
}

// The character that ends just before `end`.
inline GbkCharacter gbkCharacterBefore(QStringView text, qsizetype end)
{
    const char16_t unit = text[end - 1].unicode();
    if (QChar::isLowSurrogate(unit) && end >= 2 && text[end - 2].isHighSurrogate())
        return gbkCharacterOfPair(text[end - 2], text[end - 1]);
    return gbkCharacterOfUnit(unit);
}

} // namespace rt::text
