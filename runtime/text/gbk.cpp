#include "gbk.h"

#include "gbk_table.h"
#include "iconv_converter.h"

#include <algorithm>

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

// The encoder writes GB18030 and keeps its GBK part (gbkPart): the platform's own GBK
// table lacks more than two thousand characters that GBK texts hold and the decoder
// reads (ǹ at A8BF, ⺁ at FE50, the user-defined areas), so the encoder and the decoder
// would not agree on them.
IconvConverter& encoder()
{
    thread_local IconvConverter converter("GB18030", "UTF-8", questionMarkFor);
    return converter;
}

// GBK is the one- and two-byte part of GB18030, with the euro sign (A2E3 there) at
// 0x80: a four-byte sequence is a character GBK cannot hold and becomes '?'.
QByteArray gbkPart(QByteArray bytes)
{
    qsizetype written = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80 || at + 1 >= bytes.size()) {
            bytes[written++] = bytes[at++];
            continue;
        }
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        if (second >= 0x30 && second <= 0x39) {
            bytes[written++] = '?';
            at += 4;
        } else if (lead == 0xA2 && second == 0xE3) {
            bytes[written++] = char(0x80);
            at += 2;
        } else {
            bytes[written++] = bytes[at++];
            bytes[written++] = bytes[at++];
        }
    }
    bytes.truncate(written);
    return bytes;
}

IconvConverter& decoder()
{
    thread_local IconvConverter converter("UTF-8", "GB18030", unicodeFor);
    return converter;
}

} // namespace

QByteArray toGbk(const QString& text)
{
    return gbkPart(encoder().convert(text.toUtf8()));
}

QString fromGbk(const QByteArray& bytes)
{
    return QString::fromUtf8(decoder().convert(bytes));
}

int gb2312Code(QChar character)
{
    const std::uint16_t code = gbkCode(character.unicode());
    return code > 0xFF ? code : 0;
}

} // namespace rt::text
