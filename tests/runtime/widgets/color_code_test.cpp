/*
 * Pins down how numeric colour codes become QColor values and how those reach a widget. A code is
 * either plain RGB, with no palette role, or a system code that names a role and takes its colour
 * from the palette handed in; transparent and negative codes are tested apart. The last test
 * applies codes to a real widget and reads its palette and fill flag.
 */
#include "widgets/color_code.h"
#include "widgets/control_colors.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using rt::widgets::ColorCode;

TEST(ColorCodeTest, RgbHelperPacksRedLowest)
{
    // Red is the lowest byte, so 166, 202, 240 gives 166 + 51712 + 15728640 = 15780518. Parts
    // outside 0 to 255 are clamped before packing: 300 becomes 255 and -4 becomes 0.
    EXPECT_EQ(rt::widgets::rgb(166, 202, 240), 166 + 202 * 256 + 240 * 65536);
    EXPECT_EQ(rt::widgets::rgb(255, 255, 255), 16777215);
    EXPECT_EQ(rt::widgets::rgb(300, -4, 0), 255);
}

TEST(ColorCodeTest, RgbValuesAndUnknownCodesShowTheirLowBytes)
{
    // 15793151 is 255 + 251 * 256 + 240 * 65536. 33554431 has one more bit set above its three
    // full bytes; that bit is ignored and white remains.
    const struct {
        qint64 code;
        QColor color;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {rt::widgets::rgb(166, 202, 240), QColor(166, 202, 240)},
        {15793151, QColor(255, 251, 240)},
        {33554431, QColor(255, 255, 255)},   // the pages' background code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_FALSE(ColorCode(c.code).role().has_value());
        EXPECT_EQ(ColorCode(c.code).color(), c.color);
    }
}

TEST(ColorCodeTest, SystemCodesFollowThePalette)
{
    // The first code is one above 33554431, which still counts as plain RGB in the test before.
    // Several codes may share a role, as the four Button rows do.
    const struct {
        qint64 code;
        QPalette::ColorRole role;
    } cases[] = {
        {33554432, QPalette::WindowText},
        {67108864, QPalette::Button},
        {79741120, QPalette::Button},
        {80269524, QPalette::Button},
        {1073741824, QPalette::Base},
        {276856960, QPalette::Dark},
        {1090519039, QPalette::Light},
        {134217728 + 15, QPalette::Button},
        {134217742, QPalette::HighlightedText},
        {134217748, QPalette::Light},
    };
    QPalette palette;
    // An unlikely Button colour makes sure color() reads the palette passed to it and not a
    // default one.
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(ColorCode(c.code).role(), c.role);
        EXPECT_EQ(ColorCode(c.code).color(palette), palette.color(c.role));
    }
}

TEST(ColorCodeTest, TransparentAndNegativeCodes)
{
    EXPECT_TRUE(ColorCode(536870912).isTransparent());
    EXPECT_EQ(ColorCode(536870912).color().alpha(), 0);
    EXPECT_FALSE(ColorCode(-1).color().isValid());
}

TEST(ColorCodeTest, BackColourFillsTheControlUnlessTransparent)
{
    // The opaque colour goes first because a new QWidget does not fill its background anyway; only
    // after a fill does the transparent code have something to switch off.
    QWidget control;
    rt::widgets::applyBackColor(control, rt::widgets::rgb(10, 20, 30));
    EXPECT_TRUE(control.autoFillBackground());
    EXPECT_EQ(control.palette().color(QPalette::Window), QColor(10, 20, 30));

    rt::widgets::applyBackColor(control, rt::widgets::colors::kTransparent);
    EXPECT_FALSE(control.autoFillBackground());

    rt::widgets::applyTextColor(control, 255);
    EXPECT_EQ(control.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

} // namespace
