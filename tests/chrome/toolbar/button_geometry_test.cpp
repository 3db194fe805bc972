/*
 * Checks how a toolbar button turns its caption, caption place and optional triangle into a size
 * and child positions, in layout units rather than pixels. Most tests set the button's text and
 * alignment, let constructor() lay it out, then read back widget geometry and the stored
 * coordinate fields. Others call of_setsize(), of_setposition(), of_setalign() or of_drawbutton()
 * to see what each step changes. The last test renders the caption and inspects its pixels.
 */
#include "chrome/toolbar/toolbar_caption.h"
#include "chrome/toolbar/uo_angle.h"
#include "chrome/toolbar/uo_toolbar_button.h"
#include "chrome/toolbar/uo_toolbar_icon.h"

#include "ui/unit_geometry.h"

#include <gtest/gtest.h>

#include <QImage>

namespace toolbar_test {
namespace {

using rt::layout::geometry;

// Reads the place in layout units through the geometry helper; QWidget::pos() would give pixels
// and not match the expected numbers.
QPoint placeOf(const QWidget* widget)
{
    const rt::UnitRect r = geometry(widget);
    return {r.x, r.y};
}

QSize sizeOf(const QWidget* widget)
{
    const rt::UnitRect r = geometry(widget);
    return {r.width, r.height};
}

// One row of the layout table: the inputs first, then the expected results in units. A place that
// is not checked for a row is left as {}.
struct GeometryCase {
    const char* name;
    const char* textalign;
    const char* caption;
    bool triangle;
    rt::UnitRect button;
    QPoint picture;
    QPoint caption_at;     // where the caption stands (checked when shown)
    bool captionShown;
    QPoint triangle_at;    // checked when the triangle is shown
    // Estimated from the text at 28 units per byte, with a Chinese character counted as two bytes:
    // "销售" gives 4 * 28 = 112 and "abcdef" 6 * 28 = 168.
    int captionWidth;
};

// Pictures are 32 × 32 pixels: 146 × 128 units; the triangle is 32 units wide.
const GeometryCase kCases[] = {
    {"right, two characters", "Right", "销售", false, {0, 0, 313, 148}, {22, 13}, {176, 50}, true, {}, 112},
    {"right, empty caption", "Right", "", false, {0, 0, 240, 148}, {42, 13}, {196, 50}, true, {}, 0},
    {"right, triangle", "Right", "销售", true, {0, 0, 345, 148}, {25, 13}, {179, 50}, true, {296, 50}, 112},
    {"right, six letters", "Right", "abcdef", false, {0, 0, 369, 148}, {22, 13}, {176, 50}, true, {}, 168},
    {"bottom, wide caption, triangle", "Bottom", "销售单据", true, {0, 0, 268, 211}, {61, 13}, {27, 147}, true, {215, 116}, 224},
    {"bottom, narrow caption, triangle", "Bottom", "销", true, {0, 0, 240, 211}, {47, 13}, {97, 147}, true, {201, 116}, 56},
    {"none, triangle", "None", "销售", true, {0, 0, 238, 158}, {30, 20}, {}, false, {191, 74}, 112},
    {"none, no triangle", "None", "销售", false, {0, 0, 176, 158}, {19, 20}, {}, false, {}, 112},
};

// For "Right" the width is 22 + 146 (picture) + 8 + caption + 25, so 112 units of caption give
// 313. An empty caption gives only 201, which is raised to 240, and the picture moves from 22 to
// 42 to stay centred. A triangle adds its own 32 units: 313 becomes 345.
TEST(ButtonGeometry, TheCaptionPlaceDecidesSizeAndPlaces)
{
    for (const GeometryCase& c : kCases) {
        chrome::uo_toolbar_button button;
        button.buttontext = QString::fromUtf8(c.caption);
        button.textalign = QString::fromLatin1(c.textalign);
        if (c.triangle)
            button.of_childmenu(true);
        // Text, alignment and triangle must be in place first, because the checks below read the
        // layout as it stands after this call.
        button.constructor();

        EXPECT_EQ(geometry(&button).width, c.button.width) << c.name;
        EXPECT_EQ(geometry(&button).height, c.button.height) << c.name;
        EXPECT_EQ(geometry(button.uo_ico).x, c.picture.x()) << c.name;
        EXPECT_EQ(geometry(button.uo_ico).y, c.picture.y()) << c.name;
        EXPECT_EQ(geometry(button.st_caption).width, c.captionWidth) << c.name;
        EXPECT_EQ(geometry(button.st_caption).height, 48) << c.name;
        EXPECT_EQ(!button.st_caption->isHidden(), c.captionShown) << c.name;
        if (c.captionShown) {
            // With "Bottom" the caption is centred and then moved 5 units right: (268 - 224) / 2 +
            // 5 = 27 for the wide caption, (240 - 56) / 2 + 5 = 97 for the narrow one.
            EXPECT_EQ(geometry(button.st_caption).x, c.caption_at.x()) << c.name;
            EXPECT_EQ(geometry(button.st_caption).y, c.caption_at.y()) << c.name;
        }
        if (c.triangle) {
            EXPECT_EQ(geometry(button.uo_triangle).x, c.triangle_at.x()) << c.name;
            EXPECT_EQ(geometry(button.uo_triangle).y, c.triangle_at.y()) << c.name;
        }
        // ii_px holds the picture's resting x; the offset fields hold the pressed place, 5 units
        // further along both axes.
        EXPECT_EQ(button.ii_px, c.picture.x()) << c.name;
        EXPECT_EQ(button.ii_poffsetx, c.picture.x() + 5) << c.name;
        EXPECT_EQ(button.ii_poffsety, c.picture.y() + 5) << c.name;
    }
}

TEST(ButtonGeometry, PressedPlacesLieFiveUnitsRightAndDownAndTheEdgeLinesFollowTheSize)
{
    chrome::uo_toolbar_button button;
    button.buttontext = QStringLiteral("销售");
    button.constructor();

    EXPECT_EQ(QPoint(button.ii_cx, button.ii_cy), QPoint(176, 50));
    EXPECT_EQ(QPoint(button.ii_coffsetx, button.ii_coffsety), QPoint(181, 55));
    // For a button of 313 × 148 the lines are inset from the edges: the top one ends at 313 - 3 =
    // 310, the bottom one lies at 148 - 4 = 144 and the right one at 313 - 4 = 309.
    EXPECT_EQ(button.ln_top.begin, QPoint(3, 2));
    EXPECT_EQ(button.ln_top.end, QPoint(310, 2));
    EXPECT_EQ(button.ln_bottom.begin, QPoint(3, 144));
    EXPECT_EQ(button.ln_bottom.end, QPoint(310, 144));
    EXPECT_EQ(button.ln_left.end, QPoint(3, 144));
    // The right line runs down to the full height.
    EXPECT_EQ(button.ln_right.begin, QPoint(309, 2));
    EXPECT_EQ(button.ln_right.end, QPoint(309, 148));

    // Pressing moves the picture from (22, 13) to the stored offset place, and "Flat" must bring
    // it back exactly, or repeated clicks would make it drift.
    button.of_drawbutton("Down");
    EXPECT_EQ(placeOf(button.uo_ico), QPoint(27, 18));
    button.of_drawbutton("Flat");
    EXPECT_EQ(placeOf(button.uo_ico), QPoint(22, 13));
}

TEST(ButtonGeometry, AnUnknownCaptionPlaceOnlyRaisesTheSizeAndLaysTheLines)
{
    chrome::uo_toolbar_button button;
    button.buttontext = QStringLiteral("销售");
    button.textalign = QStringLiteral("Left");
    // The size starts below both minimums, so 100 × 50 has to grow to 240 × 110. The picture gets
    // an arbitrary place to show that of_setposition() leaves it there and records it in ii_px and
    // ii_py.
    rt::layout::resize(&button, 100, 50);
    rt::layout::move(button.uo_ico, 7, 9);
    button.of_setsize();
    button.of_setposition();

    EXPECT_EQ(sizeOf(&button), QSize(240, 110));
    EXPECT_EQ(placeOf(button.uo_ico), QPoint(7, 9));
    EXPECT_EQ(QPoint(button.ii_px, button.ii_py), QPoint(7, 9));
    EXPECT_EQ(button.ln_right.end, QPoint(236, 110));
}

TEST(ButtonGeometry, PicturesAloneKeepTheCaptionWhereItWasAndSkipTheLeastSize)
{
    chrome::uo_toolbar_button button;
    button.buttontext = QStringLiteral("销售");
    button.constructor();          // "Right": caption at (176, 50)
    // The new size, 146 + 30 by 128 + 30, is narrower than the 240 units that the other alignments
    // enforce. The hidden caption keeps the coordinates computed for "Right".
    button.of_setalign("None");
    EXPECT_TRUE(button.st_caption->isHidden());
    EXPECT_EQ(QPoint(button.ii_cx, button.ii_cy), QPoint(176, 50));
    EXPECT_EQ(sizeOf(&button), QSize(176, 158));
}

TEST(ButtonGeometry, ACaptionTooLongForTheUnitRangeStillGivesAPositiveSize)
{
    chrome::uo_toolbar_button button;
    // The estimate is far above 32767, the largest 16-bit signed value, so the width has to stop
    // there instead of wrapping to a negative number.
    button.buttontext = QString(1200, QChar(0x9500));   // 2400 bytes: 67200 units estimated
    button.constructor();
    EXPECT_EQ(geometry(&button).width, 32767);
    EXPECT_GT(geometry(button.st_caption).width, 0);
}

TEST(ButtonCaption, ATextWiderThanItsEstimateIsDrawnSmallerSoNoCharacterLosesAnEdge)
{
    for (const char* caption : {"QQ客服", "QQ群", "销售"}) {
        chrome::uo_toolbar_button button;
        button.buttontext = QString::fromUtf8(caption);
        button.constructor();
        const QImage drawn = button.st_caption->grab().toImage();
        const QColor back(192, 192, 192);
        // Guards against an empty result: a caption that drew nothing would pass both edge checks,
        // since its first and last columns would be plain background.
        bool inked = false;
        for (int y = 0; y < drawn.height(); ++y) {
            EXPECT_EQ(QColor(drawn.pixel(0, y)), back) << caption;
            EXPECT_EQ(QColor(drawn.pixel(drawn.width() - 1, y)), back) << caption;
            for (int x = 0; x < drawn.width(); ++x)
                inked = inked || QColor(drawn.pixel(x, y)) != back;
        }
        EXPECT_TRUE(inked) << caption;
    }
}

} // namespace
} // namespace toolbar_test
