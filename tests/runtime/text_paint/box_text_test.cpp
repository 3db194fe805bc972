// Texts drawn in their boxes from kept layouts: the same pixels as drawText for every
// alignment, single lines and wrapped ones, texts wider or taller than their box, CJK and
// mixed texts; drawn again from what was kept, they are still the same; on a PDF nothing is
// kept.
#include "text_paint/box_text.h"
#include "text_paint/kept_texts.h"
#include "widgets/font_faces.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::text_paint::test {
namespace {

struct Boxed {
    const char* text;
    QRectF box;
    int flags;
    QRectF cut = QRectF();   // a clip of its own around the box, where not null
};

constexpr int kLine = Qt::TextSingleLine;
constexpr int kWrap = Qt::TextWordWrap;

const Boxed kBoxed[] = {
    {"商品名称", QRectF(20, 10, 300, 40), Qt::AlignLeft | Qt::AlignVCenter | kLine},
    {"12,345.50", QRectF(10.5, 60.25, 133.3, 17.7), Qt::AlignRight | Qt::AlignVCenter | kLine},
    {"-0.50", QRectF(200.3, 60.6, 61.1, 15.2), Qt::AlignRight | Qt::AlignVCenter | kLine},
    {"诺基亚 Nokia 3310 手机", QRectF(300, 10, 150.4, 23.3), Qt::AlignHCenter | Qt::AlignVCenter | kLine},
    {"SJ20240115001", QRectF(470.7, 12.2, 100.1, 20), Qt::AlignHCenter | Qt::AlignVCenter | kLine},
    // Wider and taller than the box: cut at the box.
    {"一行比它的格子宽得多的文字 far wider than its box", QRectF(20, 90, 120, 9.5), Qt::AlignLeft | Qt::AlignVCenter | kLine},
    {"一行比它的格子宽得多的文字 far wider than its box", QRectF(160, 90, 120, 20), Qt::AlignRight | Qt::AlignVCenter | kLine},
    {"trailing spaces   ", QRectF(300, 90, 200, 20), Qt::AlignRight | Qt::AlignVCenter | kLine},
    {"   leading spaces", QRectF(300, 115, 200, 20), Qt::AlignHCenter | Qt::AlignVCenter | kLine},
    {"tab\tand\rreturn\nfeed", QRectF(20, 120, 260, 20), Qt::AlignLeft | Qt::AlignBottom | kLine},
    // Wrapped: lines at whole pixels, cut where they leave the box.
    {"客户对账单 本期应收 本期实收 期末余额 备注说明文字", QRectF(20, 150, 90.3, 80.2), Qt::AlignLeft | Qt::AlignTop | kWrap},
    {"客户对账单 本期应收 本期实收 期末余额 备注说明文字", QRectF(130, 150, 90.3, 30.7), Qt::AlignHCenter | Qt::AlignVCenter | kWrap},
    {"a heading of several words wrapped", QRectF(240, 150, 80.6, 60), Qt::AlignRight | Qt::AlignTop | kWrap},
    {"a heading of several words wrapped", QRectF(340, 150, 80.6, 60), Qt::AlignJustify | Qt::AlignTop | kWrap},
    {"two\nlines", QRectF(440, 150, 80, 60), Qt::AlignLeft | Qt::AlignVCenter | kWrap},
    // A line taller than its box, its glyphs inside or across it; clipped to a box of its own
    // that holds it, that cuts it, that cuts a wrapped text.
    {"商品名称 Ag", QRectF(20.4, 205.3, 80, 11.2), Qt::AlignLeft | Qt::AlignVCenter | kLine},
    {"商品名称 Ag", QRectF(110.6, 205.7, 80, 5.5), Qt::AlignLeft | Qt::AlignVCenter | kLine},
    {"商品名称 Ag", QRectF(200.5, 205.5, 80, 20), Qt::AlignHCenter | Qt::AlignVCenter | kLine, QRectF(196.2, 203.1, 90, 28)},
    {"12,345.50", QRectF(300.5, 205.5, 40, 20), Qt::AlignRight | Qt::AlignVCenter | kLine, QRectF(298.5, 205.5, 44, 20)},
    {"a heading of several words wrapped", QRectF(540, 150, 80.6, 40), Qt::AlignHCenter | Qt::AlignTop | kWrap,
     QRectF(538, 150, 84.6, 37.5)},
};

// drawText in the painter's clip and the case's own.
void drawTextOf(QPainter& painter, const Boxed& boxed)
{
    const QString text = QString::fromUtf8(boxed.text);
    if (boxed.cut.isNull()) {
        painter.drawText(boxed.box, boxed.flags, text);
        return;
    }
    painter.save();
    painter.setClipRect(boxed.cut, Qt::IntersectClip);
    painter.drawText(boxed.box, boxed.flags, text);
    painter.restore();
}

// box_text::draw with the layouts kept in `texts`.
auto keptIn(KeptTexts& texts)
{
    return [&texts](QPainter& painter, const Boxed& boxed) {
        box_text::draw(texts, painter, boxed.box, boxed.flags, QString::fromUtf8(boxed.text),
                       boxed.cut.isNull() ? nullptr : &boxed.cut);
    };
}

QFont fontOf(int points, int weight, bool hinted)
{
    rt::widgets::ControlFont declared;
    declared.points = points;
    declared.weight = weight;
    QFont font = rt::widgets::systemFont(declared);
    // As a report's page sets its fonts; a grid's are hinted and shaped.
    if (!hinted) {
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    }
    return font;
}

template <typename Draw>
QImage drawn(const QFont& font, Draw&& draw)
{
    QImage image(640, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const Boxed& boxed : kBoxed)
        draw(painter, boxed);
    return image;
}

TEST(BoxText, DrawsTheSamePixelsAsDrawTextAndAgainFromWhatItKept)
{
    const QFont fonts[] = {fontOf(9, QFont::Normal, false), fontOf(12, QFont::Bold, false), fontOf(9, QFont::Normal, true)};
    for (const QFont& font : fonts) {
        const QImage expected = drawn(font, drawTextOf);
        KeptTexts texts;
        for (int pass = 0; pass < 2; ++pass) {
            const QImage image = drawn(font, keptIn(texts));
            EXPECT_TRUE(image == expected) << font.toString().toStdString() << " pass " << pass;
        }
    }
}

TEST(BoxText, EachCaseAloneDrawsLikeDrawText)
{
    const QFont font = fontOf(10, QFont::Normal, false);
    for (const Boxed& boxed : kBoxed) {
        const auto one = [&](auto&& draw) {
            QImage image(640, 240, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            draw(painter);
            return image;
        };
        KeptTexts texts;
        EXPECT_TRUE(one([&](QPainter& p) { keptIn(texts)(p, boxed); }) == one([&](QPainter& p) { drawTextOf(p, boxed); }))
            << boxed.text;
    }
}

// Lines in boxes just taller than their glyphs, at every quarter of a pixel across and down,
// on a painter moved by a fraction of a pixel or not: a line drawn without the clip drawText
// would set must shade the same pixels.
TEST(BoxText, LinesAtTheEdgesOfTheirBoxesShadeWhatTheClipWouldLeave)
{
    const char* const texts[] = {"商品名称", "2026-12-13", "Agjy|", "-411.03"};
    const int alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (const QFont& font : {fontOf(9, QFont::Normal, false), fontOf(9, QFont::Normal, true)})
    for (const QPointF moved : {QPointF(0, 0), QPointF(0.375, 0.625)}) {
        const auto draw = [&](auto&& each) {
            QImage image(900, 500, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(moved);
            painter.setFont(font);
            int cell = 0;
            for (const char* text : texts)
                for (const int alignment : alignments)
                    for (int step = 0; step < 16; ++step, ++cell) {
                        const qreal x = 10 + (cell % 12) * 72 + step % 4 * 0.25;
                        const qreal y = 10 + (cell / 12) * 26 + step / 4 * 0.25;
                        const qreal height = 11 + step % 5;
                        const QRectF box(x, y, 60 - step % 3 * 0.3, height);
                        const QRectF cut = box.adjusted(-0.5, -0.25, 0.5, 0.25);
                        each(painter, Boxed{text, box, alignment | Qt::AlignVCenter | kLine,
                                            step % 2 ? cut : QRectF()});
                    }
            return image;
        };
        KeptTexts kept;
        EXPECT_TRUE(draw(keptIn(kept)) == draw(drawTextOf)) << font.toString().toStdString() << " moved by "
                                                          << moved.x() << ", " << moved.y();
    }
}

TEST(BoxText, MeasuresAreTheMetricsOnesAndAPdfKeepsNothing)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(fontOf(9, QFont::Normal, false));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString text = QStringLiteral("诺基亚 Nokia 3310");
    KeptTexts texts;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(box_text::advance(texts, painter, painter.font(), text), metrics.horizontalAdvance(text));
        EXPECT_EQ(box_text::wholeCharactersWithin(texts, painter, painter.font(), text, metrics.horizontalAdvance(u"诺基亚 No"_qs)),
                  u"诺基亚 No"_qs);
        const QRectF box(0, 0, 40, 10);
        EXPECT_EQ(box_text::wrappedHeight(texts, painter, painter.font(), box, Qt::TextWordWrap, text),
                  metrics.boundingRect(box, Qt::TextWordWrap, text).height());
    }
    EXPECT_TRUE(box_text::keepsLayouts(painter));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
    QPainter onPdf(&pdf);
    EXPECT_FALSE(box_text::keepsLayouts(onPdf));
    KeptTexts onPdfTexts;
    box_text::draw(onPdfTexts, onPdf, QRectF(0, 0, 4000, 400), Qt::AlignLeft | Qt::TextSingleLine, text);
    EXPECT_EQ(onPdfTexts.size(), 0u);
}

// A measure is kept by the font it is measured in, not by the font the painter happens to
// hold: a page measures a figure in a smaller size of its font before it sets that size.
TEST(BoxText, MeasuresAreKeptByTheFontTheyAreMeasuredIn)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(fontOf(9, QFont::Normal, false));
    const QString text = QStringLiteral("12,345.50 诺基亚");
    const qreal width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(u"12,345"_qs);
    const QRectF box(0, 0, width, 10);
    KeptTexts texts;
    for (const QFont& font : {fontOf(14, QFont::Normal, false), fontOf(9, QFont::Normal, false)}) {
        const QFontMetricsF metrics(font, painter.device());
        EXPECT_EQ(box_text::advance(texts, painter, font, text), metrics.horizontalAdvance(text)) << font.pointSize();
        const QString start = box_text::wholeCharactersWithin(texts, painter, font, text, width);
        EXPECT_LE(metrics.horizontalAdvance(start), width) << font.pointSize();
        EXPECT_GT(metrics.horizontalAdvance(text.left(start.size() + 1)), width) << font.pointSize();
        EXPECT_EQ(box_text::wrappedHeight(texts, painter, font, box, Qt::TextWordWrap, text),
                  metrics.boundingRect(box, Qt::TextWordWrap, text).height())
            << font.pointSize();
    }
}

} // namespace
} // namespace rt::text_paint::test
