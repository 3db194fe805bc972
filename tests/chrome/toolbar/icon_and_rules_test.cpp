/*
 * Checks the toolbar's picture control and its two kinds of separator line. The icon tests load
 * pictures by icon file, bitmap, stock name or index within a file, then look at the held pixmap,
 * iconhandle, and at the kind reported by of_getstockicon(). The drawing tests grab a control into
 * an image and compare single pixels, choosing points that tell one drawing rule from another.
 */
#include "chrome/toolbar/uo_toolbar_icon.h"
#include "chrome/toolbar/uo_toolbar_menuseperator.h"
#include "chrome/toolbar/uo_toolbar_space.h"

#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "widgets/stock_icon_painter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace toolbar_test {
namespace {

TEST(ToolbarIcon, IsThirtyTwoPixelsSquareOnceConstructed)
{
    chrome::uo_toolbar_icon icon;
    icon.constructor();
    EXPECT_EQ(rt::layout::geometry(&icon).width, rt::units::xFromPixels(32));
    EXPECT_EQ(rt::layout::geometry(&icon).height, rt::units::yFromPixels(32));
    // The class has a member of its own called size, which hides the QWidget function, so the call
    // must be qualified.
    EXPECT_EQ(icon.QWidget::size(), QSize(32, 32));
}

// Only the last three letters decide, without regard to case or to a dot: "pic\kj03Ico" counts as
// an icon file too. Backslashes work as folder separators.
TEST(ToolbarIcon, IconFileNamesEndInIcoInAnyCase)
{
    for (const char* name : {"pic\\kj01.ico", "PIC\\KJ02.ICO", "pic\\kj03Ico", "pics\\kj.ico"}) {
        chrome::uo_toolbar_icon icon;
        icon.of_loadicon(name);
        EXPECT_FALSE(icon.iconhandle.isNull()) << name;
    }
}

TEST(ToolbarIcon, ANameThatLoadsNothingKeepsTheIconHeld)
{
    chrome::uo_toolbar_icon icon;
    icon.of_loadicon("pic\\kj01.ico");
    // The cache key identifies a pixmap's content, so an equal key afterwards shows that the held
    // icon was not replaced.
    const qint64 held = icon.iconhandle.cacheKey();
    for (const char* name : {"", "nowhere.bmp", "NoSuchStock!"}) {
        icon.of_loadicon(name);
        EXPECT_EQ(icon.iconhandle.cacheKey(), held) << name;
    }
    // A value that no lookup in these tests reports, so a write to the output argument would show
    // even though the call fails.
    int kind = 7;
    EXPECT_EQ(icon.of_getstockicon("", kind), -1);
    EXPECT_EQ(kind, 7);
}

TEST(ToolbarIcon, ABitmapBecomesASixteenPixelIconWithoutItsCornerColour)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The bitmap is asked for by bare name, so the working folder has to be the one it is saved
    // in. That setting belongs to the whole process and is put back before the temporary folder is
    // removed.
    QDir::setCurrent(folder.path());
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The unnamed painter ends with this statement, so painting is finished before the picture is
    // saved.
    QPainter(&picture).fillRect(5, 5, 10, 10, Qt::red);
    picture.save("mark.png");

    chrome::uo_toolbar_icon icon;
    int kind = -1;
    EXPECT_GT(icon.of_getstockicon("mark.png", kind), 0);
    EXPECT_EQ(kind, 0);
    // The mask colour comes from the white corner: 255 + 255 * 256 + 255 * 65536 = 16777215. A
    // null pixmap has no corner and gives -1.
    EXPECT_EQ(chrome::uo_toolbar_icon::of_getmaskcolor(QPixmap::fromImage(picture)), 16777215);
    icon.of_loadicon("mark.png");
    QDir::setCurrent(previous);

    const QImage loaded = icon.iconhandle.toImage();
    EXPECT_EQ(loaded.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0);
    // Scaling 20 pixels to 16 puts the red square, 5 to 14, at about 4 to 11, so (8, 8) lies well
    // inside it.
    EXPECT_EQ(QColor(loaded.pixel(8, 8)), QColor(Qt::red));
    EXPECT_EQ(chrome::uo_toolbar_icon::of_getmaskcolor(QPixmap()), -1);
}

TEST(ToolbarIcon, APictureOfAFileByNumberSetsTheDrawnSize)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("one.png");
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(file);

    chrome::uo_toolbar_icon icon;
    icon.of_loadicon1(file, 0, 24);
    EXPECT_EQ(icon.size, 24);
    EXPECT_FALSE(icon.iconhandle.isNull());
    // The file holds one picture, numbered 0. Unlike of_loadicon(), a failed load by number
    // empties the held icon instead of keeping the previous one.
    icon.of_loadicon1(file, 1, 24);
    EXPECT_TRUE(icon.iconhandle.isNull());
    icon.of_loadicon1(folder.filePath("none.ico"), 0, 32);
    EXPECT_TRUE(icon.iconhandle.isNull());
}

TEST(ToolbarIcon, AStockNameIsAnIconOfTheRuntime)
{
    const QString stock = rt::pictures::knownStockNames().value(0);
    // value(0) gives an empty string when the list is empty, so this stops the test before it
    // looks up a blank name.
    ASSERT_FALSE(stock.isEmpty());
    chrome::uo_toolbar_icon icon;
    int kind = -1;
    EXPECT_GT(icon.of_getstockicon(stock, kind), 0);
    EXPECT_EQ(kind, 1);
    icon.of_loadicon(stock);
    EXPECT_FALSE(icon.iconhandle.isNull());
}

TEST(ToolbarIcon, NormalDrawingFillsTheControlAndGreyedDrawingKeepsTheIconsOwnSize)
{
    chrome::uo_toolbar_icon icon;
    icon.constructor();
    icon.setBackColor(16777215);
    QPixmap small(16, 16);
    small.fill(Qt::red);
    icon.iconhandle = small;

    QImage drawn = icon.grab().toImage();
    // The icon is 16 pixels and the control 32, so (24, 24) is red only if the icon was stretched.
    // Greyed drawing leaves that point white, and (8, 8) turns neither white nor red.
    EXPECT_EQ(QColor(drawn.pixel(24, 24)), QColor(Qt::red));

    icon.ib_enabled = false;
    drawn = icon.grab().toImage();
    EXPECT_EQ(QColor(drawn.pixel(24, 24)), QColor(Qt::white));
    EXPECT_NE(QColor(drawn.pixel(8, 8)), QColor(Qt::white));
    EXPECT_NE(QColor(drawn.pixel(8, 8)), QColor(Qt::red));
}

TEST(ToolbarRules, TheGapsLinesStopAt492UnitsAndTheRuleSpansItsWidth)
{
    chrome::uo_toolbar_space gap;
    gap.backcolor = 16777215;
    rt::layout::resize(&gap, 18, 600);
    const QImage drawn = gap.grab().toImage();
    const int darkX = rt::units::xToPixels(5);
    // Both points lie within the 600-unit height of the gap, one on each side of 492, so the line
    // ends by its own limit and not at the control's edge.
    EXPECT_NE(QColor(drawn.pixel(darkX, rt::units::yToPixels(400))), QColor(Qt::white));
    EXPECT_EQ(QColor(drawn.pixel(darkX, rt::units::yToPixels(560))), QColor(Qt::white));

    chrome::uo_toolbar_menuseperator rule;
    // A black background makes the rule's grey first row and white second row distinguishable from
    // an unpainted control.
    rule.backcolor = 0;
    rt::layout::resize(&rule, 400, 8);
    const QImage line = rule.grab().toImage();
    EXPECT_EQ(QColor(line.pixel(line.width() - 1, 0)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(line.pixel(line.width() - 1, 1)), QColor(Qt::white));
}

} // namespace
} // namespace toolbar_test
