#include "gbk_width.h"

#include "gbk.h"

#include <array>
#include <bitset>
#include <mutex>

namespace rt::text {
namespace {

constexpr int kBlockUnits = 256;

struct Block {
    std::once_flag read;
    std::bitset<kBlockUnits> twoBytes;
};

// Each character alone: the encoder keeps no state between characters, so a
// character takes in a text the bytes it takes alone.
void readBlock(Block& block, char16_t firstUnit)
{
    for (int i = 0; i < kBlockUnits; ++i) {
        const QByteArray bytes = toGbk(QString(QChar(char16_t(firstUnit + i))));
        block.twoBytes[size_t(i)] = bytes.size() == 2;
    }
}

} // namespace

bool takesTwoGbkBytes(char16_t unit)
{
    static std::array<Block, 0x10000 / kBlockUnits> blocks;
    Block& block = blocks[unit / kBlockUnits];
    std::call_once(block.read, readBlock, std::ref(block), char16_t(unit - unit % kBlockUnits));
    return block.twoBytes[unit % kBlockUnits];
}

} // namespace rt::text
