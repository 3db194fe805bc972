/*
 * Works out from glyph outlines which pixels a laid-out text can shade, so that a clip which would
 * cut nothing can be told beforehand. knownInkOf asks GreyFonts about the font, then has inkOf
 * unite the glyph boxes; staysInside compares such ink with a clip in device pixels. Where the
 * outlines do not settle the matter the answer is nullopt or false.
 */
#include "ink.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace rt::text_paint {

bool GreyFonts::shadesInGrey(const QFont& font)
{
    if (const auto found = m_known.constFind(font); found != m_known.constEnd())
        return *found;
    QImage sample(96, 48, QImage::Format_RGB32);
    sample.fill(Qt::white);
    {
        QPainter painter(&sample);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4.3, 30.6), QStringLiteral("Wg国"));
    }
    bool grey = true;
    for (int y = 0; y < sample.height() && grey; ++y)
        for (int x = 0; x < sample.width() && grey; ++x) {
            // Black on white in grey keeps the three channels equal; one pixel such as (255, 200,
            // 120) settles it and ends both loops.
            const QRgb pixel = sample.pixel(x, y);
            grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
        }
    if (m_known.size() >= kCapacity)
        m_known.clear();
    m_known.insert(font, grey);
    return grey;
}

QRectF inkOf(const QTextLayout& layout)
{
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

std::optional<QRectF> knownInkOf(const QTextLayout& layout, const QFont& font, GreyFonts& fonts)
{
    // The cheap tests stand first: a bold or italic font is turned down without a sample being
    // drawn.
    if (font.weight() > QFont::Normal || font.italic() || !fonts.shadesInGrey(font))
        return std::nullopt;
    return inkOf(layout);
}

bool staysInside(const QPainter& painter, const QRectF& ink, const QRectF& clip)
{
    // No outlines, as in an empty text: nothing is shaded, whatever the painter's transform.
    if (ink.isNull())
        return true;
    const QPaintDevice* device = painter.device();
    const QTransform& placed = painter.transform();
    if (!device || device->devicePixelRatio() != 1 || placed.type() > QTransform::TxTranslate)
        return false;
    // A glyph's pixels lie within its box widened to whole pixels, wherever within a pixel
    // it is placed; a raster painter clips to the clip's edges rounded to the nearest pixel.
    const QRectF shaded = ink.translated(placed.dx(), placed.dy());
    const QRectF cut = clip.translated(placed.dx(), placed.dy());
    // With a clip from 10.4, rounded to 10, ink from 10.2 floors to 10 and passes; ink from 9.9
    // floors to 9 and fails.
    return std::floor(shaded.left()) >= qRound(cut.left()) && std::ceil(shaded.right()) <= qRound(cut.right())
        && std::floor(shaded.top()) >= qRound(cut.top()) && std::ceil(shaded.bottom()) <= qRound(cut.bottom());
}

} // namespace rt::text_paint
