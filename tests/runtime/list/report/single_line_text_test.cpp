// A one-line text laid out once: drawn where QPainter::drawText draws it, its ink covering
// what it draws, and the texts drawText would lay out otherwise left to it.
#include "list/report/single_line_text.h"
#include "widgets/font_faces.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// One text with its alignment and box, in layout units before scaling. Some boxes start or end on
// fractions, so that rounding a position to whole units would show.
struct Placed {
    const char* text;
    Qt::Alignment horizontal;
    QRectF box;
};

const Placed kPlaced[] = {
    {"商品名称", Qt::AlignLeft, QRectF(20, 30, 300, 40)},
    {"Apple iPhone 15", Qt::AlignHCenter, QRectF(10.5, 20.25, 333.3, 25)},
    {"  12.50  ", Qt::AlignRight, QRectF(40, 40, 250, 60)},
    {"诺基亚 Nokia 3310", Qt::AlignRight, QRectF(0, 10, 200, 30)},
    // Wider and taller than its box: placed all the same, the box's clip is the caller's.
    {"a line far wider than the box it is set in", Qt::AlignLeft, QRectF(30, 50, 120, 10)},
    {"a line far wider than the box it is set in", Qt::AlignRight, QRectF(300, 50, 120, 10)},
    {"a line far wider than the box it is set in", Qt::AlignHCenter, QRectF(200, 50, 120, 10)},
};

// Drawn four times larger than laid out, so that a fraction of a pixel apart shows.
constexpr int kScale = 4;

// The canvas is 640 x 160 layout units, or 2560 x 640 pixels at scale 4. Both images of a case
// start from it, so they can be compared pixel by pixel.
QImage blank()
{
    QImage image(640 * kScale, 160 * kScale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

QFont printFont()
{
    QFont font = rt::widgets::systemFont(rt::widgets::ControlFont{});
    // Hinting would fit the glyphs to the pixel grid and could make their widths depend on the
    // scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(15.5);
    return font;
}

// Joins every pixel that is not pure white, the pale edges of smoothed glyphs included. The result
// stays empty when nothing was drawn.
QRect inkedPixels(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
    return inked;
}

TEST(SingleLineText, DrawsWhereDrawTextDrawsAndItsInkCoversWhatItDraws)
{
    for (const Placed& placed : kPlaced) {
        const QString text = QString::fromUtf8(placed.text);
        QImage expected = blank();
        {
            QPainter painter(&expected);
            painter.scale(kScale, kScale);
            painter.setFont(printFont());
            // TextDontClip lets the texts wider than their box run out of it, as SingleLineText
            // does, which leaves clipping to its caller.
            painter.drawText(placed.box, int(placed.horizontal | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                             text);
        }
        QImage drawn = blank();
        QRectF ink;
        {
            QPainter painter(&drawn);
            painter.scale(kScale, kScale);
            painter.setFont(printFont());
            // The line is laid out from the painter, so scale and font have to be set before it is
            // built.
            const SingleLineText line(text, painter, placed.box, placed.horizontal);
            ASSERT_TRUE(line.isAsDrawn()) << placed.text;
            line.draw(painter);
            // Copied out because the line ends with this block, while the ink is compared after
            // the painter has finished.
            ink = line.ink();
        }
        EXPECT_EQ(drawn, expected) << placed.text;
        const QRect inked = inkedPixels(drawn);
        ASSERT_FALSE(inked.isEmpty()) << placed.text;
        // The ink is in layout units and the image in pixels: an ink edge at x = 20 lies at pixel
        // 80.
        const QRectF scaledInk(ink.topLeft() * kScale, ink.size() * kScale);
        // The rectangle is rounded outwards and widened by one pixel for smoothed edges. The check
        // finds ink that is too small, not ink that is too large.
        EXPECT_TRUE(scaledInk.toAlignedRect().adjusted(-1, -1, 1, 1).contains(inked))
            << placed.text << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST(SingleLineText, LeavesToDrawTextWhatItWouldLayOutOtherwise)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(printFont());
    const QRectF box(0, 0, 300, 40);
    // Line breaks, a tab, a carriage return, a line separator and right-to-left script are each
    // refused, and the caller is then to use drawText.
    for (const QString& text : {QString::fromUtf8("第一行\n第二行"), QStringLiteral("a\tb"), QStringLiteral("a\rb"),
                                QStringLiteral("one") + QChar(QChar::LineSeparator) + QStringLiteral("two"),
                                QString::fromUtf8("مرحبا")})
        EXPECT_FALSE(SingleLineText(text, painter, box, Qt::AlignLeft).isAsDrawn()) << text.toStdString();
    // The same painter and box accept a plain text, so the refusals above come from the texts
    // themselves.
    EXPECT_TRUE(SingleLineText(QStringLiteral("plain"), painter, box, Qt::AlignLeft).isAsDrawn());
    // Now the text stays the same and just the painter's direction changes, which is enough for a
    // refusal.
    painter.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(SingleLineText(QStringLiteral("plain"), painter, box, Qt::AlignLeft).isAsDrawn());
}

} // namespace
} // namespace rt::list::test
