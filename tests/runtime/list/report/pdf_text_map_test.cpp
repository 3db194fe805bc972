// The maps from glyphs back to text in a written PDF: radicals and tabs that stand for the
// ideographs and spaces printed are named as those, in the same bytes; nothing else moves.
#include "list/report/pdf_text_map.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST(PdfTextMap, RadicalsAndTabsReadAsTheTextsThatPrinted)
{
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
        {"a radical without an ideograph", "beginbfchar\n<0005> <2E80>\nendbfchar",
         "beginbfchar\n<0005> <2E80>\nendbfchar"},
        {"two characters for a glyph", "beginbfchar\n<0005> <2F3F2F3F>\nendbfchar",
         "beginbfchar\n<0005> <2F3F2F3F>\nendbfchar"},
        {"outside a map", "<2F3F> <0009> (⼿)", "<2F3F> <0009> (⼿)"},
        {"an unfinished map", "beginbfchar\n<0005> <2F3F>\n", "beginbfchar\n<0005> <2F3F>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray written = QByteArray("%PDF-1.4\nstream\n") + c.map + "\nendstream\n";
        const QByteArray mended = PdfTextMap::mended(written);
        EXPECT_EQ(mended, QByteArray("%PDF-1.4\nstream\n") + c.mended + "\nendstream\n");
        EXPECT_EQ(mended.size(), written.size());
    }
}

} // namespace
} // namespace rt::list::test
