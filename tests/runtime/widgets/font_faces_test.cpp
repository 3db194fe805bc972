/*
 * Checks that control fonts resolve to one CJK sans family whatever face they name, and that size,
 * weight and style survive the mapping. The family checks go through QFontInfo, which reports the
 * font Qt matched, while QFont repeats what was requested; they therefore need that family
 * installed.
 */
#include "widgets/font_faces.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using rt::widgets::ControlFont;

// Every face, Chinese or Latin, draws in the one CJK sans face, so digits and Latin letters
// look the same in a field as in the label beside it.
TEST(FontFacesTest, EveryFaceMapsToTheOneSansFace)
{
    // Besides known faces, the table holds a lower-case spelling and a face that does not exist.
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"宋体", "Noto Sans CJK SC"},
        {"楷体_GB2312", "Noto Sans CJK SC"},
        {"隶书", "Noto Sans CJK SC"},
        {"Times New Roman", "Noto Sans CJK SC"},
        {"Arial", "Noto Sans CJK SC"},
        {"arial", "Noto Sans CJK SC"},
        {"Tahoma", "Noto Sans CJK SC"},
        {"MS Sans Serif", "Noto Sans CJK SC"},
        {"System", "Noto Sans CJK SC"},
        {"No Such Face", "Noto Sans CJK SC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont font = rt::widgets::systemFont(ControlFont{QString::fromUtf8(c.face), 9});
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.family));
    }
}

TEST(FontFacesTest, FaceNamedDirectlyInAQFontFindsItsSubstitute)
{
    // These fonts are built without systemFont, so its mapping cannot account for the result.
    rt::widgets::installFaceSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Noto Sans CJK SC"));
}

TEST(FontFacesTest, TheApplicationDrawsInTheSystemsDefaultFont)
{
    // Changes the font of the whole QApplication, which outlasts this test.
    rt::widgets::installDefaultFont();
    const QFontInfo font(QApplication::font());
    EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(font.pointSize(), 9);
}

TEST(FontFacesTest, SizeWeightAndStyleAreKept)
{
    const QFont font = rt::widgets::systemFont(ControlFont{QStringLiteral("隶书"), 16, 700, true, true});
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    // Weight 400 is the counterpart to 700 above: bold must come from the weight.
    EXPECT_FALSE(rt::widgets::systemFont(ControlFont{QStringLiteral("Arial"), 9, 400}).bold());
}

TEST(FontFacesTest, TextSizeIsPointsWhenNegative)
{
    // A negative size is points with the sign dropped, -10 giving 10. A positive one shrinks to
    // three quarters, as pixels at 96 per inch do: 16 * 72 / 96 = 12. Zero gives 9.
    const struct {
        int textSize;
        int points;
    } cases[] = {{-10, 10}, {-9, 9}, {0, 9}, {12, 9}, {16, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textSize);
        EXPECT_EQ(ControlFont::pointsFromTextSize(c.textSize), c.points);
    }
}

} // namespace
