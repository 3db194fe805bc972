#pragma once

#include <QPointF>
#include <QRectF>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace rt::list {

// A one-line text laid out once in the painter's font (rt::text_paint::layOutText) and placed in its box exactly as
// QPainter::drawText places it for Qt::TextSingleLine | Qt::AlignVCenter and a left, right
// or centred alignment, so that its ink can be known before it is drawn and it is drawn
// from the same layout: one shaping of the text instead of a measure and a draw.
class SingleLineText {
public:
    // The painter's font and direction are the ones drawText would use.
    SingleLineText(const QString& text, const QPainter& painter, const QRectF& box, Qt::Alignment horizontal);

    // False where drawText would lay the text out otherwise (line breaks, tabs, right-to-left
    // text): such a text is left to drawText, and nothing else here applies to it.
    bool isAsDrawn() const { return m_asDrawn; }

    // Where the glyphs' outlines fall on the painter: the union of their boxes.
    QRectF ink() const;

    void draw(QPainter& painter) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    QPointF m_origin;
    bool m_asDrawn = false;
};

} // namespace rt::list
