#include "single_line_text.h"

#include "text_paint/ink.h"
#include "text_paint/text_layout.h"

#include <QPainter>

namespace rt::list {
namespace {

// What drawText turns into something else before it lays a text out: carriage returns,
// line feeds and tabs, and U+009C, which starts a shorter variant of the text.
bool drawTextRewrites(const QString& text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\r' || code == u'\n' || code == u'\t' || code == 0x9c)
            return true;
    }
    return false;
}

} // namespace

SingleLineText::SingleLineText(const QString& text, const QPainter& painter, const QRectF& box, Qt::Alignment horizontal)
{
    // The layout drawText makes: the painter's direction, left-aligned (the box aligns it),
    // a line as wide as it needs, set at the top.
    rt::text_paint::LineSetting setting;
    setting.direction = painter.layoutDirection();
    m_layout = rt::text_paint::layOutText(text, painter.font(), setting).layout;
    const QTextLine line = m_layout->lineAt(0);

    // Right-to-left text is aligned from the other side and line separators make more
    // lines: those are left to drawText.
    m_asDrawn = m_layout->lineCount() == 1 && line.textLength() == text.size() && !drawTextRewrites(text)
        && painter.layoutDirection() != Qt::RightToLeft && !text.isRightToLeft();
    if (!m_asDrawn)
        return;
    const double height = line.ascent() + line.descent();
    double across = 0;
    if (horizontal & Qt::AlignRight)
        across = box.width() - line.horizontalAdvance();
    else if (horizontal & Qt::AlignHCenter)
        across = (box.width() - line.horizontalAdvance()) / 2;
    m_origin = QPointF(box.x() + across, box.y() + (box.height() - height) / 2);
}

QRectF SingleLineText::ink() const
{
    return rt::text_paint::inkOf(*m_layout).translated(m_origin);
}

void SingleLineText::draw(QPainter& painter) const
{
    m_layout->lineAt(0).draw(&painter, m_origin);
}

} // namespace rt::list
