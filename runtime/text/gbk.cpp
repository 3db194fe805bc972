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

} // namespace

QByteArray toGbk(const QString& text)
{
    return encoder().convert(text.toUtf8());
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
