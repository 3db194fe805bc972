#include "widgets/font_faces.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using rt::widgets::ControlFont;

TEST(FontFacesTest, SystemFacesMapToInstalledFonts)
{
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"宋体", "Noto Serif CJK SC"},
        {"楷体_GB2312", "Noto Serif CJK SC"},
        {"隶书", "Noto Serif CJK SC"},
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
    rt::widgets::installFaceSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Noto Sans CJK SC"));
}

TEST(FontFacesTest, SizeWeightAndStyleAreKept)
{
    const QFont font = rt::widgets::systemFont(ControlFont{QStringLiteral("隶书"), 16, 700, true, true});
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(rt::widgets::systemFont(ControlFont{QStringLiteral("Arial"), 9, 400}).bold());
}

TEST(FontFacesTest, TextSizeIsPointsWhenNegative)
{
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
