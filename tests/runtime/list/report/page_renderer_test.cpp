// Texts on a page as their boxes cut them: a line wider than its box ends with a whole
// character, clear of the next box's text; the lines of a heading a little taller than its
// box all show whole, and a text that fits keeps its place.
#include "list/report/page_renderer.h"
#include "list/report/report_document.h"
#include "value/decimal.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Four pixels of this page are one of a 96-dpi screen: at 384 dots an inch a unit is a pixel
// high, and the text area stands four pixels in from either side of its box.
constexpr double kDotsPerInch = 384;

ReportPrimitive textIn(const QString& text, const QRect& box, bool wordWrap,
                       ReportPrimitive::Align align = ReportPrimitive::Align::Left)
{
    ReportPrimitive primitive;
    primitive.kind = ReportPrimitive::Kind::Text;
    primitive.text = text;
    primitive.rect = box;
    primitive.font = {QStringLiteral("Arial"), 9, 400};
    primitive.wordWrap = wordWrap;
    primitive.align = align;
    return primitive;
}

// The pixels the text inks, drawn alone on a white page.
QRect inked(const ReportPrimitive& primitive)
{
    ReportPage page;
    page.number = 1;
    page.primitives = {primitive};
    const ReportDocument document(PageGeometry(), {page});
    QImage image(2400, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::render(painter, document, document.page(1), kDotsPerInch, kDotsPerInch);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

double pixelsPerUnitX()
{
    return PageGeometry().devicePixelsPerUnitX(kDotsPerInch);
}

// The line is cut after its last whole character, so that no half glyph stands at the edge
// of its column beside the next column's text.
TEST(PageRenderer, ALineWiderThanItsBoxEndsWithTheLastCharacterThatFitsWhole)
{
    const QString summary = QStringLiteral("销售收款 诺基亚N95 8GB 一台 现金结清 附赠贴膜与保护壳");
    const QRect box(100, 50, 699, 76);
    const QRect cut = inked(textIn(summary, box, false));
    const double right = PageRenderer::textArea(QRectF(box.x() * pixelsPerUnitX(), 0, box.width() * pixelsPerUnitX(), 1),
                                                pixelsPerUnitX())
                             .right();
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_LE(cut.right(), right);
    // Some start of the text, drawn whole with room to spare, inks just what the cut line inks.
    bool matched = false;
    for (qsizetype length = summary.size(); length > 0 && !matched; --length)
        matched = inked(textIn(summary.left(length), QRect(box.x(), box.y(), 2000, box.height()), false)) == cut;
    EXPECT_TRUE(matched);
}

// A figure wider than its box is drawn whole in a smaller size, inside the box's text area:
// cut at the box's edge it would lose its first digits and read on with the figure beside it.
TEST(PageRenderer, AFigureWiderThanItsBoxShowsWholeInsideIt)
{
    const auto figure = [](const char* text, const QRect& box) {
        ReportPrimitive primitive = textIn(QString::fromLatin1(text), box, false, ReportPrimitive::Align::Right);
        primitive.isValue = true;
        primitive.value = rt::Value(rt::Decimal::parse(text).value());
        return primitive;
    };
    const QRect box(1000, 50, 300, 72);
    const QRectF area = PageRenderer::textArea(
        QRectF(box.x() * pixelsPerUnitX(), 0, box.width() * pixelsPerUnitX(), 1), pixelsPerUnitX());
    const QRect fits = inked(figure("4262.76", box));
    const QRect wide = inked(figure("5678497544262.76", box));
    ASSERT_FALSE(wide.isEmpty());
    EXPECT_GE(wide.left(), area.left());
    EXPECT_LE(wide.right(), area.right());
    EXPECT_LT(wide.height(), fits.height());
    // Drawn whole: as wide as the area, where the figure that fits takes less of it.
    EXPECT_GT(wide.width(), 0.9 * area.width());
    EXPECT_LT(fits.width(), 0.7 * area.width());
}

// Whatever the width of its box, a cut line ends half a character short of its area's edge:
// flush with it, its last character would read on into the text of the next column.
TEST(PageRenderer, ACutLineEndsHalfACharacterShortOfItsAreasEdgeAtEveryWidth)
{
    const QString summary = QStringLiteral("销售收款 诺基亚N95 8GB 一台 现金结清 附赠贴膜与保护壳");
    const double halfCharacter = 9 * kDotsPerInch / 72 / 2;
    for (int width = 640; width <= 760; width += 8) {
        const QRect box(100, 50, width, 76);
        const QRect cut = inked(textIn(summary, box, false));
        const double right = PageRenderer::textArea(QRectF(box.x() * pixelsPerUnitX(), 0,
                                                           box.width() * pixelsPerUnitX(), 1),
                                                    pixelsPerUnitX())
                                 .right();
        ASSERT_FALSE(cut.isEmpty()) << width;
        EXPECT_LE(cut.right(), right - halfCharacter + 1) << "box " << width << " wide";
    }
}

TEST(PageRenderer, EveryLineOfAHeadingSlightlyTallerThanItsBoxShowsWhole)
{
    const QString heading = QStringLiteral("本期入库\n数量金额");
    const ReportPrimitive::Align centred = ReportPrimitive::Align::Center;
    const QRect uncut = inked(textIn(heading, QRect(100, 100, 490, 400), true, centred));
    const QRect cut = inked(textIn(heading, QRect(100, 100, 490, 120), true, centred));
    ASSERT_FALSE(uncut.isEmpty());
    EXPECT_NEAR(cut.height(), uncut.height(), 2);
    EXPECT_GE(cut.top(), 100);
    EXPECT_LE(cut.bottom(), 220);
    // One that has room keeps its lines at the top of its box.
    EXPECT_LT(uncut.top(), 130);
}

} // namespace
} // namespace rt::list::test
