// The maps from glyphs back to text in a written PDF: a glyph named by a character never
// printed is named by the printed one it was drawn for, in the same bytes; nothing else moves.
#include "list/report/pdf_text_map.h"

#include "widgets/font_faces.h"

#include <QFontInfo>
#include <QHash>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST(PdfTextMap, AGlyphIsNamedByTheCharacterPrinted)
{
    const QHash<uint, uint> printedFor{{0x2F3F, 0x624B}, {0x09, 0x20}, {0x2F00, 0x4E00}, {0x2F08, 0x4EBA}};
    const PdfTextMap::TextOf textOf = [&](uint code) { return printedFor.value(code, code); };
    struct Case {
        const char* what;
        const char* map;
        const char* mended;
    };
    const std::vector<Case> cases{
        {"glyphs of a range", "2 beginbfrange\n<0001> <0003> [<2F3F> <0009> <673A>]\nendbfrange",
         "2 beginbfrange\n<0001> <0003> [<624B> <0020> <673A>]\nendbfrange"},
        {"one glyph", "1 beginbfchar\n<2F00> <2F00>\nendbfchar", "1 beginbfchar\n<2F00> <4E00>\nendbfchar"},
        {"a range of one glyph", "beginbfrange\n<0007> <0007> <2F08>\nendbfrange",
         "beginbfrange\n<0007> <0007> <4EBA>\nendbfrange"},
        // Texts counting up with several glyphs are another text whatever their start.
        {"a counting range", "beginbfrange\n<0007> <0009> <2F08>\nendbfrange",
         "beginbfrange\n<0007> <0009> <2F08>\nendbfrange"},
        {"two characters for a glyph", "beginbfchar\n<0005> <2F3F2F3F>\nendbfchar",
         "beginbfchar\n<0005> <2F3F2F3F>\nendbfchar"},
        {"outside a map", "<2F3F> <0009> (x)", "<2F3F> <0009> (x)"},
        {"an unfinished map", "beginbfchar\n<0005> <2F3F>\n", "beginbfchar\n<0005> <2F3F>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray written = QByteArray("%PDF-1.4\nstream\n") + c.map + "\nendstream\n";
        const QByteArray mended = PdfTextMap::mended(written, textOf);
        EXPECT_EQ(mended, QByteArray("%PDF-1.4\nstream\n") + c.mended + "\nendstream\n");
        EXPECT_EQ(mended.size(), written.size());
    }
}

// In the CJK face radicals and the tab share the glyphs of ideographs and the space: those
// printed stand for them. A character printed, or with a glyph of its own (戶 beside 户), or
// sharing one with nothing printed (⾯ with 面), stays.
TEST(PdfTextMap, WhatTheFaceDrawsWithThePrintedGlyphsStandsForThePrinted)
{
    const QFont font = rt::widgets::systemFont(rt::widgets::ControlFont{});
    if (!QFontInfo(font).family().contains(QStringLiteral("CJK")))
        GTEST_SKIP() << "the CJK face is not installed";
    const PdfTextMap::TextOf textOf = PdfTextMap::printedIn(QString::fromUtf8("客户 手机 页数 SJ001"), font);
    const std::vector<std::pair<uint, uint>> cases{
        {0x2F3F, u'手'}, {0x2F3E, u'户'}, {0x2EDA, u'页'}, {0x09, u' '},
        {u'手', u'手'},  {0x6236, 0x6236}, {0x2FAF, 0x2FAF}, {u'S', u'S'},
    };
    for (const auto& [code, printed] : cases)
        EXPECT_EQ(textOf(code), printed) << std::hex << code;
}

} // namespace
} // namespace rt::list::test
