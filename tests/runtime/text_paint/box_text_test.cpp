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
};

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
        const QImage expected = drawn(font, [](QPainter& painter, const Boxed& boxed) {
            painter.drawText(boxed.box, boxed.flags, QString::fromUtf8(boxed.text));
        });
        for (int pass = 0; pass < 2; ++pass) {
            const QImage image = drawn(font, [](QPainter& painter, const Boxed& boxed) {
                box_text::draw(painter, boxed.box, boxed.flags, QString::fromUtf8(boxed.text));
            });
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
        const QString text = QString::fromUtf8(boxed.text);
        EXPECT_TRUE(one([&](QPainter& p) { box_text::draw(p, boxed.box, boxed.flags, text); })
                    == one([&](QPainter& p) { p.drawText(boxed.box, boxed.flags, text); }))
            << boxed.text;
    }
}

TEST(BoxText, MeasuresAreTheMetricsOnesAndAPdfKeepsNothing)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(fontOf(9, QFont::Normal, false));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString text = QStringLiteral("诺基亚 Nokia 3310");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(box_text::advance(painter, metrics, text), metrics.horizontalAdvance(text));
        EXPECT_EQ(box_text::wholeCharactersWithin(painter, metrics, text, metrics.horizontalAdvance(u"诺基亚 No"_qs)),
                  u"诺基亚 No"_qs);
        const QRectF box(0, 0, 40, 10);
        EXPECT_EQ(box_text::wrappedHeight(painter, metrics, box, Qt::TextWordWrap, text),
                  metrics.boundingRect(box, Qt::TextWordWrap, text).height());
    }
    EXPECT_TRUE(box_text::keepsLayouts(painter));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
    QPainter onPdf(&pdf);
    EXPECT_FALSE(box_text::keepsLayouts(onPdf));
    KeptTexts::shared().clear();
    box_text::draw(onPdf, QRectF(0, 0, 4000, 400), Qt::AlignLeft | Qt::TextSingleLine, text);
    EXPECT_EQ(KeptTexts::shared().size(), 0u);
}

} // namespace
} // namespace rt::text_paint::test
