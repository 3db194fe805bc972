/*
 * Checks the conversion between QString and GBK and the functions that measure, cut, search and
 * compare text by its GBK bytes. Most Chinese characters count two bytes, and a character that GBK
 * cannot hold counts one, for the '?' written in its place. The cutting functions still return the
 * original characters, not the encoded ones. Positions count bytes from 1, and 0 means not found.
 * The later tests run through whole ranges of characters and codes, using short conversions or the
 * table encoder as the reference.
 */
#include "text/gbk.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace rt::text;

// Turns a literal into a QString as UTF-8, which requires this source to be stored and compiled as
// UTF-8. The parenthesis after the name makes it a call and not the u8 string prefix.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(Gbk, EncodesAndDecodes)
{
    // The literal is split before the A because a hex escape takes in every hex digit that
    // follows; unsplit, A would become part of the last escape.
    EXPECT_EQ(toGbk(u8("销售单A")), QByteArray("\xCF\xFA\xCA\xDB\xB5\xA5" "A"));
    EXPECT_EQ(fromGbk(toGbk(u8("销售单A，№1€"))), u8("销售单A，№1€"));
    EXPECT_EQ(toGbk(u8("A😀B")), QByteArray("A?B"));   // not in GBK
    EXPECT_EQ(toGbk(QString()), QByteArray());
    // FF starts no character, so it alone becomes U+FFFD and the B after it survives.
    EXPECT_EQ(fromGbk(QByteArray("A\xFF" "B")), u8("A\uFFFDB"));
    EXPECT_EQ(fromGbk(QByteArray("AB\x81")), u8("AB\uFFFD"));  // cut-off character
    EXPECT_EQ(fromGbk(QByteArray("\x81\x30\x81\x30")), u8("\u0080"));  // GB18030 four-byte form
}

TEST(Gbk, OrdersByGbkBytes)
{
    // Bytes have to be compared as unsigned: 阿 starts with 0xB0, which as a signed char would be
    // negative and sort before A. A text that is the beginning of another comes first, so "a"
    // precedes "a阿".
    const std::vector<const char*> ascending = {"", "A", "a", "a阿", "阿", "阿A", "波", "车"};
    for (size_t i = 0; i < ascending.size(); ++i) {
        EXPECT_EQ(compareGbk(u8(ascending[i]), u8(ascending[i])), 0) << ascending[i];
        for (size_t j = i + 1; j < ascending.size(); ++j) {
            EXPECT_LT(compareGbk(u8(ascending[i]), u8(ascending[j])), 0)
                << ascending[i] << " < " << ascending[j];
            EXPECT_GT(compareGbk(u8(ascending[j]), u8(ascending[i])), 0)
                << ascending[j] << " > " << ascending[i];
        }
    }
}

// One cut and its result. start counts from 1 and is left at 0 in the tables for byteLeft and
// byteRight, which do not take it. Tables for byteMid use -1 as the byte count for everything up
// to the end.
struct CutCase {
    const char* text;
    int start;  // byteMid only
    int bytes;
    const char* expected;
};

TEST(Gbk, ByteLengthCountsTwoForEachChineseCharacter)
{
    EXPECT_EQ(byteLength(u8("销售单A")), 7);
    EXPECT_EQ(byteLength(u8("")), 0);
    EXPECT_EQ(byteLength(u8("A😀B")), 3);
    EXPECT_EQ(byteLength(u8("€1")), 2);   // the euro sign is one GBK byte
}

TEST(Gbk, LeftAndRightNeverSplitACharacter)
{
    // Five bytes cover 销售 and half of 单, and the half is dropped, leaving 销售. A count beyond the
    // end gives the whole text, and zero or less gives none. In the last case the emoji counts as
    // one byte, so both of its UTF-16 halves fit into the second byte.
    const std::vector<CutCase> lefts = {
        {"销售单A", 0, 5, "销售"},
        {"销售单A", 0, 6, "销售单"},
        {"销售单A", 0, 7, "销售单A"},
        {"销售单A", 0, 100, "销售单A"},
        {"销售单A", 0, 1, ""},
        {"销售单A", 0, 0, ""},
        {"销售单A", 0, -3, ""},
        {"A销", 0, 2, "A"},
        {"A😀B", 0, 2, "A😀"},
    };
    for (const CutCase& c : lefts)
        EXPECT_EQ(byteLeft(u8(c.text), c.bytes), u8(c.expected)) << c.text << " left " << c.bytes;

    // Two bytes from the end are the A and the second byte of 单, so only A is returned; the third
    // byte completes 单.
    const std::vector<CutCase> rights = {
        {"销售单A", 0, 1, "A"},
        {"销售单A", 0, 2, "A"},
        {"销售单A", 0, 3, "单A"},
        {"销售单A", 0, 7, "销售单A"},
        {"销售单A", 0, 9, "销售单A"},
        {"A销", 0, 1, ""},
        {"销售单A", 0, 0, ""},
    };
    for (const CutCase& c : rights)
        EXPECT_EQ(byteRight(u8(c.text), c.bytes), u8(c.expected)) << c.text << " right " << c.bytes;
}

TEST(Gbk, MidLeavesOutCharactersCutAtEitherEnd)
{
    // 销 takes bytes 1-2, 售 3-4, 单 5-6 and A 7. Start 3 with 3 bytes ends on the first half of 单
    // and gives only 售; start 2 to the end loses 销 and gives 售单A. Start 0 gives nothing here,
    // unlike in bytePos.
    const std::vector<CutCase> cases = {
        {"销售单A", 3, 2, "售"},
        {"销售单A", 3, 3, "售"},
        {"销售单A", 3, 4, "售单"},
        {"销售单A", 2, 2, ""},       // starts on 销's second byte, ends on 售's first
        {"销售单A", 2, -1, "售单A"},
        {"销售单A", 1, -1, "销售单A"},
        {"销售单A", 7, 1, "A"},
        {"销售单A", 8, -1, ""},
        {"销售单A", 0, 4, ""},
        {"销售单A", 3, 0, ""},
        {"XS20140401001", 3, 8, "20140401"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(byteMid(u8(c.text), c.start, c.bytes), u8(c.expected))
            << c.text << " mid " << c.start << ',' << c.bytes;
}

TEST(Gbk, PosFindsWholeCharactersOnly)
{
    struct Case {
        const char* text;
        const char* part;
        int start;
        int expected;
    };
    // A start of 0 searches from the beginning, and one past the end finds nothing. An empty part
    // is never found.
    const std::vector<Case> cases = {
        {"销售单A", "单", 1, 5},
        {"销售单A", "A", 1, 7},
        {"销售单A", "售", 3, 3},
        {"销售单A", "售", 4, 0},      // the search starts inside 售: from 单 on
        {"销售单A", "单", 4, 5},
        {"销售单A", "B", 1, 0},
        {"销售单A", "", 1, 0},
        {"销售单A", "销", 0, 1},
        {"销售单A", "销", 99, 0},
        // 丂 is 0x81 0x40 in GBK: its second byte is '@', which is not in the text.
        {"丂", "@", 1, 0},
        {"丂@", "@", 1, 3},
    };
    // The 丂 cases prove something only while its second byte is 0x40, the code of '@'. A plain
    // byte search would then report 2 for both.
    ASSERT_EQ(toGbk(u8("丂")), QByteArray("\x81\x40"));
    for (const Case& c : cases)
        EXPECT_EQ(bytePos(u8(c.text), u8(c.part), c.start), c.expected)
            << c.text << " pos " << c.part << " from " << c.start;
}

TEST(Gbk, CharactersGbkCannotHoldCountOneByte)
{
    // ¥ (U+00A5) and ก are outside GBK and written as '?'; ￥ and é take two bytes.
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));  // halves of 😀 standing alone
    struct LengthCase {
        QString text;
        int bytes;
    };
    // Order matters for the two halves: high before low is one emoji and one byte, low before high
    // is two characters without a mapping and two bytes.
    const std::vector<LengthCase> lengths = {
        {u8("¥12"), 3}, {u8("￥12"), 4}, {u8("é"), 2}, {u8("กข销"), 4},
        {high + u8("销"), 3}, {low + high, 2}, {high + low, 1},
    };
    for (const LengthCase& c : lengths) {
        EXPECT_EQ(byteLength(c.text), c.bytes) << c.text.toStdString();
        // The count must equal the length of the real encoding, since the cuts and positions are
        // defined by those bytes.
        EXPECT_EQ(byteLength(c.text), toGbk(c.text).size()) << c.text.toStdString();
    }

    enum class Cut { Left, Right, Mid };
    struct CutAcrossCase {
        Cut cut;
        QString text;
        int start;  // Mid only
        int bytes;
        QString expected;
    };
    // In ¥销ก the bytes are 1 for ¥, 2-3 for 销 and 4 for ก. Two bytes from the left thus hold ¥ and
    // half of 销, which gives ¥ alone. The result contains ¥ itself and not the '?' it would be
    // encoded as.
    const std::vector<CutAcrossCase> cuts = {
        {Cut::Left, u8("¥销A"), 0, 1, u8("¥")},
        {Cut::Left, u8("¥销A"), 0, 2, u8("¥")},
        {Cut::Left, u8("¥销A"), 0, 3, u8("¥销")},
        {Cut::Left, u8("ก😀销"), 0, 2, u8("ก😀")},
        {Cut::Left, high + u8("销"), 0, 2, high},
        {Cut::Right, u8("销¥"), 0, 1, u8("¥")},
        {Cut::Right, u8("销¥"), 0, 2, u8("¥")},
        {Cut::Right, u8("销¥"), 0, 3, u8("销¥")},
        {Cut::Right, u8("销😀"), 0, 2, u8("😀")},
        {Cut::Right, u8("A😀"), 0, 1, u8("😀")},
        {Cut::Right, u8("销") + low, 0, 1, low},
        {Cut::Right, low + high, 0, 1, high},
        {Cut::Mid, u8("¥销ก"), 2, 2, u8("销")},
        {Cut::Mid, u8("¥销ก"), 2, -1, u8("销ก")},
        {Cut::Mid, u8("¥销ก"), 3, -1, u8("ก")},  // starts on 销's second byte
        {Cut::Mid, u8("😀😀A"), 2, 1, u8("😀")},
        {Cut::Mid, u8("😀😀A"), 2, 5, u8("😀A")},
    };
    for (const CutAcrossCase& c : cuts) {
        const QString cut = c.cut == Cut::Left    ? byteLeft(c.text, c.bytes)
                            : c.cut == Cut::Right ? byteRight(c.text, c.bytes)
                                                  : byteMid(c.text, c.start, c.bytes);
        EXPECT_EQ(cut, c.expected) << c.text.toStdString() << " cut " << int(c.cut) << ' ' << c.start << ','
                                   << c.bytes;
    }

    struct PosCase {
        QString text;
        QString part;
        int start;
        int expected;
    };
    // ¥, ก and 😀 are all encoded as '?', so the search has to compare characters: looking for the
    // encoded ก in ¥销ก would report 1 instead of 4.
    const std::vector<PosCase> positions = {
        {u8("¥销ก"), u8("ก"), 1, 4},
        {u8("¥销ก"), u8("ก"), 4, 4},
        {u8("¥销ก"), u8("销"), 3, 0},
        {u8("😀A😀"), u8("A"), 1, 2},
        {u8("😀A😀"), u8("😀"), 2, 3},
        {u8("😀A"), low, 1, 0},        // the low half of a pair is no character
        {low + u8("A"), low, 1, 1},    // standing alone it is one
    };
    for (const PosCase& c : positions)
        EXPECT_EQ(bytePos(c.text, c.part, c.start), c.expected)
            << c.text.toStdString() << " pos " << c.part.toStdString() << " from " << c.start;
}

TEST(Gbk, LongTextsConvertAsTheirCharactersDo)
{
    // Long texts go through the converter a window at a time: these put characters
    // across the windows' edges at every offset, with many that have no mapping.
    QString text;
    QByteArray expected;
    for (char32_t c = 1; c < 0x10000; ++c) {
        // Surrogates are left out because DBFF followed by DC00 would join into one character in
        // the long text but count as two when encoded singly.
        if (QChar::isSurrogate(c))
            continue;
        const QString one{QChar(char16_t(c))};
        text += one;
        // Encoding one character at a time gives the reference for the long conversion, as no
        // character can then lie across an edge.
        expected += toGbk(one);
    }
    text += u8("😀A😀");
    expected += "?A?";
    EXPECT_TRUE(toGbk(text) == expected);
    EXPECT_EQ(byteLength(text), expected.size());

    QString hanzi;
    for (char16_t c = 0x4E00; c <= 0x9FA5; ++c)
        hanzi += QChar(c);
    EXPECT_TRUE(fromGbk(toGbk(hanzi)) == hanzi);

    // Each round adds 7 bytes: a four-byte character, a two-byte one and an invalid byte. The
    // extra A's at the front move the whole pattern by 0 to 3 bytes, so that a given edge falls on
    // different parts of it.
    for (int shift = 0; shift < 4; ++shift) {
        QByteArray bytes(shift, 'A');
        QString decoded(shift, u'A');
        for (int i = 0; i < 300; ++i) {
            bytes += "\x81\x30\x81\x30" "\xB0\xA1" "\xFF";
            decoded += u8("\u0080啊\uFFFD");
        }
        EXPECT_TRUE(fromGbk(bytes) == decoded) << shift;
    }
}

TEST(Gbk, EveryGbkCharacterIsWrittenAsTheCodeItIsReadFrom)
{
    // Every two-byte code (lead 81-FE, trail 40-7E and 80-FE) reads as one character that
    // the encoder and the table both write as that code, two bytes long. A2E3 is GB18030's
    // spelling of the euro sign, which GBK writes as 0x80.
    QStringList failed;
    // 126 lead bytes with 190 trail bytes each, less the one skipped code, make 23939 codes.
    // Failures are gathered in a list so that a broken table gives one message with the first
    // twelve codes and not thousands.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F || (lead == 0xA2 && trail == 0xE3))
                continue;
            const char pair[] = {char(lead), char(trail)};
            const QByteArray code(pair, 2);
            const QString read = fromGbk(code);
            if (read.contains(QChar(0xFFFD)) || toGbk(read) != code || toGbkByTable(read) != code
                || byteLength(read) != 2)
                failed << QString::fromLatin1(code.toHex());
        }
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.size() << " codes, first " << failed.mid(0, 12).join(' ').toStdString();

    struct Case {
        QString character;
        QByteArray code;
    };
    // U+20087 takes two UTF-16 units, like an emoji, but has a two-byte code of its own, so a
    // surrogate pair must not be taken as unmapped without a lookup.
    const std::vector<Case> named = {
        {u8("ǹ"), "\xA8\xBF"}, {u8("⺁"), "\xFE\x50"}, {u8("\U00020087"), "\xFE\x51"},
        {QString(QChar(0xE000)), "\xAA\xA1"}, {u8("€"), "\x80"}, {u8("啊"), "\xB0\xA1"},
    };
    for (const Case& c : named) {
        EXPECT_EQ(toGbk(c.character), c.code) << c.character.toStdString();
        EXPECT_EQ(fromGbk(c.code), c.character) << c.character.toStdString();
        EXPECT_EQ(byteLength(c.character), c.code.size()) << c.character.toStdString();
    }
    // This code is read but never written: the euro sign goes back out as 0x80, which is why the
    // loop above skips it.
    EXPECT_EQ(fromGbk("\xA2\xE3"), u8("€"));
    EXPECT_EQ(toGbk(u8("A\U00020087B")), QByteArray("A\xFE\x51" "B"));
    // One byte is not enough for a two-byte code, even though a pair without a mapping would fit.
    EXPECT_EQ(byteLeft(u8("\U00020087A"), 1), QString());
    EXPECT_LT(compareGbk(u8("\U00020087"), u8("\U00020089")), 0);
}

TEST(Gbk, Gb2312CodeOfACharacter)
{
    struct Case {
        char16_t character;
        int code;
    };
    // The code holds the lead byte in its upper half, B0 and A1 for 啊. Despite the name, 丂 with
    // its GBK code 0x8140 is accepted as well. Characters without a two-byte code give 0: A and €
    // take one byte, and a lone surrogate has none.
    const std::vector<Case> cases = {
        {u'啊', 0xB0A1}, {u'座', 0xD7F9}, {u'阿', 0xB0A2}, {u'丂', 0x8140},
        {u'A', 0}, {u'€', 0}, {u'\xD83D', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gb2312Code(QChar(c.character)), c.code) << int(c.character);
}

} // namespace
