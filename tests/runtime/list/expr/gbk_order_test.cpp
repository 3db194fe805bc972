#include "list/expr/gbk_order.h"

#include "text/gbk.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace rt::expr::test {
namespace {

int sign(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// ASCII, Chinese of both GB2312 levels, GBK-only characters, the one-byte euro
// sign, characters GBK cannot hold (one beyond the BMP) and prefixes of each other.
const QStringList kTexts = {
    "", "a", "A", "ab", "abc", "a b", "Z", "~", "诺基亚", "诺基亚手机", "摩托罗拉", "华为", "啊",
    "齄", "丂", "ㄅ", "€", "€5", "😀", "😀a", "?", "é", "ß", "\u00A0", "華為", "A华", "华A",
};

TEST(GbkOrder, WritesTheBytesOfTheEncoder)
{
    for (const QString& text : kTexts)
        EXPECT_EQ(GbkOrder::bytes(text), rt::text::toGbk(text)) << text.toStdString();
}

TEST(GbkOrder, OrdersAsTheEncodedBytes)
{
    for (const QString& left : kTexts) {
        for (const QString& right : kTexts) {
            EXPECT_EQ(sign(GbkOrder::compare(left, right)), sign(rt::text::compareGbk(left, right)))
                << left.toStdString() << " vs " << right.toStdString();
        }
    }
}

} // namespace
} // namespace rt::expr::test
