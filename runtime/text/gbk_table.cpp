#include "gbk_table.h"

#include "gbk.h"

#include <mutex>
#include <utility>
#include <vector>

namespace rt::text::detail {

// Each character alone: the encoder keeps no state between characters, so a
// character takes in a text the bytes it takes alone. Converting a whole block as
// one text would be slower: a text full of characters GBK cannot hold converts
// far slower than its characters one by one.
void readGbkBlock(GbkBlock& block, char16_t firstUnit)
{
    static std::mutex reading;
    const std::lock_guard lock(reading);
    if (block.read.load(std::memory_order_relaxed))
        return;
    for (size_t i = 0; i < block.codes.size(); ++i) {
        const char16_t unit = char16_t(firstUnit + i);
        const QByteArray bytes = QChar::isSurrogate(unit) ? QByteArray() : toGbk(QString(QChar(unit)));
        if (bytes.size() == 2)
            block.codes[i] = std::uint16_t(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
        else
            block.codes[i] = bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : std::uint16_t(u'?');
    }
    block.read.store(true, std::memory_order_release);
}

std::uint16_t gbkCodeBeyondBmp(char32_t character)
{
    // Found once by reading every two-byte code: the decoder and the encoder share one
    // mapping, so the codes that read as such a character are the ones it is written as.
    static const std::vector<std::pair<char32_t, std::uint16_t>> beyondBmp = [] {
        std::vector<std::pair<char32_t, std::uint16_t>> found;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char code[] = {char(lead), char(trail)};
                const QString read = fromGbk(QByteArray(code, 2));
                if (read.size() == 2 && read[0].isHighSurrogate() && read[1].isLowSurrogate())
                    found.emplace_back(QChar::surrogateToUcs4(read[0], read[1]), std::uint16_t(lead << 8 | trail));
            }
        }
        return found;
    }();
    for (const auto& [known, code] : beyondBmp) {
        if (known == character)
            return code;
    }
    return u'?';
}

} // namespace rt::text::detail
