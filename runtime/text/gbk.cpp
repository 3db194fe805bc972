#include "gbk.h"

#include "iconv_converter.h"

#include <algorithm>
#include <cstring>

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

int compareGbk(const QString& a, const QString& b)
{
    const QByteArray left = toGbk(a), right = toGbk(b);
    const int common = int(std::min(left.size(), right.size()));
    const int byBytes = common == 0 ? 0 : std::memcmp(left.constData(), right.constData(), size_t(common));
    if (byBytes != 0)
        return byBytes < 0 ? -1 : 1;
    return left.size() < right.size() ? -1 : (left.size() > right.size() ? 1 : 0);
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
