#include "text/gbk.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace rt::text;

int sign(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// ASCII, Chinese of both GB2312 levels, GBK-only characters, the one-byte euro
// sign, characters GBK cannot hold (one beyond the BMP) and prefixes of each other;
// a high surrogate alone, where another text has it paired.
QStringList texts()
{
    QStringList texts = {
        "", "a", "A", "ab", "abc", "a b", "Z", "~", "诺基亚", "诺基亚手机", "摩托罗拉", "华为", "啊",
        "齄", "丂", "ㄅ", "€", "€5", "😀", "😀a", "?", "é", "ß", "\u00A0", "華為", "A华", "华A",
    };
    const QChar high(0xD83D);
    texts << QString(high) << QString(u'x') + high << QStringLiteral("x😀") << QString(high) + u'a';
    return texts;
}

TEST(GbkOrder, WritesTheBytesOfTheEncoder)
{
    for (const QString& text : texts())
        EXPECT_EQ(toGbkByTable(text), toGbk(text)) << text.toStdString();

    // Every code unit of the table, lone surrogates included.
    QString every;
    for (char32_t c = 1; c < 0x10000; ++c)
        every += QChar(char16_t(c));
    EXPECT_TRUE(toGbkByTable(every) == toGbk(every));
}

TEST(GbkOrder, OrdersAsTheEncodedBytes)
{
    const QStringList all = texts();
    for (const QString& left : all) {
        for (const QString& right : all) {
            EXPECT_EQ(sign(compareGbk(left, right)), sign(toGbk(left).compare(toGbk(right))))
                << left.toStdString() << " vs " << right.toStdString();
        }
    }
}

} // namespace
