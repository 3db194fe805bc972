#include "ink.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace rt::text_paint {
namespace {

// Pixels beside an outline's box a glyph may shade: its edge's antialiasing or a colour
// filter's spread, and a place rounded to the next pixel.
constexpr qreal kBleed = 2;

} // namespace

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

bool staysInside(const QRectF& ink, const QRectF& clip)
{
    if (ink.isNull())
        return true;
    // The pixels wholly inside the clip, however a painter rounds its edges.
    const qreal left = std::ceil(clip.left());
    const qreal top = std::ceil(clip.top());
    const qreal right = std::floor(clip.right());
    const qreal bottom = std::floor(clip.bottom());
    return ink.left() - kBleed >= left && ink.top() - kBleed >= top && ink.right() + kBleed <= right
        && ink.bottom() + kBleed <= bottom;
}

} // namespace rt::text_paint
