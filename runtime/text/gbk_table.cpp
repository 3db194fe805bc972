#include "gbk_table.h"

#include "gbk.h"

#include <mutex>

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

} // namespace rt::text::detail
