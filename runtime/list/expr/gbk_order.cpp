#include "gbk_order.h"

#include "text/gbk.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace rt::expr {

namespace {

constexpr std::uint16_t kQuestionMark = 0x3F;

// code[c] for every UTF-16 unit c: the byte of a one-byte character, or lead byte
// * 256 + trail byte; surrogates are handled by the caller.
using CodeTable = std::array<std::uint16_t, 0x10000>;

std::unique_ptr<const CodeTable> buildTable()
{
    auto table = std::make_unique<CodeTable>();
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c < 0x80) {
            (*table)[c] = std::uint16_t(c);
            continue;
        }
        if (QChar::isSurrogate(c)) {
            (*table)[c] = kQuestionMark;
            continue;
        }
        // One character at a time: a long text full of characters GBK cannot
        // hold converts far slower than its characters one by one (about 10 ms
        // for the whole table).
        const QByteArray encoded = rt::text::toGbk(QString(QChar(char16_t(c))));
        if (encoded.size() == 2)
            (*table)[c] = std::uint16_t(static_cast<unsigned char>(encoded[0]) << 8 | static_cast<unsigned char>(encoded[1]));
        else
            (*table)[c] = encoded.isEmpty() ? kQuestionMark : static_cast<unsigned char>(encoded[0]);
    }
    return table;
}

const CodeTable& codes()
{
    static const std::unique_ptr<const CodeTable> table = buildTable();
    return *table;
}

// The code of the character at `at`, moving `at` past it; a surrogate pair is
// one character GBK cannot hold.
std::uint16_t nextCode(QStringView text, qsizetype& at, const CodeTable& table)
{
    const QChar c = text[at++];
    if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate()) {
        ++at;
        return kQuestionMark;
    }
    return table[c.unicode()];
}

} // namespace

int GbkOrder::compare(QStringView left, QStringView right)
{
    const CodeTable& table = codes();
    qsizetype l = 0;
    qsizetype r = 0;
    while (l < left.size() && r < right.size()) {
        const std::uint16_t a = nextCode(left, l, table);
        const std::uint16_t b = nextCode(right, r, table);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (l < left.size())
        return 1;
    return r < right.size() ? -1 : 0;
}

QByteArray GbkOrder::bytes(QStringView text)
{
    const CodeTable& table = codes();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        const std::uint16_t code = nextCode(text, at, table);
        if (code > 0xFF)
            bytes.append(char(code >> 8));
        bytes.append(char(code & 0xFF));
    }
    return bytes;
}

} // namespace rt::expr
