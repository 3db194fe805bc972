/*
 * Draws header texts that belong to no single column as a transparent layer over a grid's
 * headings. placed() works out every rectangle afresh from the layout and the current sections,
 * and both painting and textRect() use it, so no stored position can go stale. Changes to the
 * sections therefore only need a repaint, while an event filter keeps the layer as large as the
 * headings' viewport.
 */
#include "heading_band_texts.h"

#include "heading_row.h"
#include "view_layout.h"

#include <QEvent>
#include <QHeaderView>
#include <QMoveEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace rt::list {

// An object ending exactly at the top of the heading row counts as above it; one that merely
// reaches into the row qualifies. The headings are compared by address, so `object` has to be the
// layout's own object, not a copy.
bool isHeadingBandText(const ViewLayout& layout, const ViewObject& object)
{
    if (object.kind != u"text" || object.band != u"header" || object.isAlwaysHidden())
        return false;
    const int rowTop = headingRowTop(layout);
    if (rowTop <= 0 || object.rect.y + object.rect.height <= rowTop)
        return false;
    for (int cell = 0; cell < int(layout.cells().size()); ++cell)
        if (layout.heading(cell) == &object)
            return false;
    return true;
}

HeadingBandTexts::HeadingBandTexts(const ViewLayout& layout, QHeaderView& headings)
    : QWidget(headings.viewport()), m_layout(&layout), m_headings(&headings)
{
    setObjectName(QStringLiteral("heading_band_texts"));
    // Presses have to reach the headings below, which handle sorting and resizing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    headings.viewport()->installEventFilter(this);
    setGeometry(headings.viewport()->rect());
    connect(&headings, &QHeaderView::sectionResized, this, [this] { update(); });
    connect(&headings, &QHeaderView::sectionMoved, this, [this] { update(); });
    connect(&headings, &QHeaderView::geometriesChanged, this, [this] { update(); });
    show();
}

// Only the pointer is kept, so the layout has to outlive its use here.
void HeadingBandTexts::setLayout(const ViewLayout& layout)
{
    m_layout = &layout;
    raise();
    update();
}

// Columns are half-open ranges, closed on the side that `rightEdge` selects. With columns 0 to 100
// and 100 to 200, x 100 belongs to the second as a left edge but to the first as a right edge, so
// a text ending there does not reach into the next column.
int HeadingBandTexts::xAt(int x, bool rightEdge) const
{
    const auto& cells = m_layout->cells();
    for (int cell = 0; cell < int(cells.size()); ++cell) {
        const UnitRect& column = cells[cell].rect;
        const bool inside = rightEdge ? x > column.x && x <= column.x + column.width
                                      : x >= column.x && x < column.x + column.width;
        if (!inside || m_headings->isSectionHidden(cell))
            continue;
        // The offset is capped at the section's width: an edge 80 pixels into a column narrowed to
        // 50 is drawn at 50, not inside the neighbouring section.
        const int offset = std::min(m_layout->xToPixels(x - column.x), m_headings->sectionSize(cell));
        return m_headings->sectionViewportPosition(cell) + offset;
    }
    // An edge in no visible column keeps its plain layout place, less the distance scrolled.
    return m_layout->xToPixels(x) - m_headings->offset();
}

std::vector<HeadingBandTexts::Placed> HeadingBandTexts::placed() const
{
    std::vector<Placed> texts;
    if (!m_headings || m_headings->isHidden())
        return texts;
    const int rowTop = headingRowTop(*m_layout);
    const double rowUnits = m_layout->bandHeight(u"header") - rowTop;
    if (rowUnits <= 0)
        return texts;
    const int rowHeight = m_headings->height();
    for (const ViewObject* object : m_layout->objects(u"header")) {
        if (!isHeadingBandText(*m_layout, *object))
            continue;
        const int left = xAt(object->rect.x, false);
        const int right = xAt(object->rect.x + object->rect.width, true);
        // Heights are scaled from layout units to the row's pixels. With the row starting at 100
        // in a band 200 high and shown 40 pixels high, a text at y 150 with height 50 runs from 20
        // to 40. A text starting above the row gets a negative top, which is cut to 0 below.
        const int top = qRound((object->rect.y - rowTop) / rowUnits * rowHeight);
        const int bottom = qRound((object->rect.y + object->rect.height - rowTop) / rowUnits * rowHeight);
        const QRect rect(left, std::max(top, 0), right - left, std::min(bottom, rowHeight) - std::max(top, 0));
        if (!rect.isEmpty())
            texts.push_back({object, rect});
    }
    return texts;
}

QRect HeadingBandTexts::textRect(QStringView name) const
{
    for (const Placed& text : placed())
        if (text.text->name.compare(name, Qt::CaseInsensitive) == 0)
            return text.rect.translated(pos());
    return {};
}

void HeadingBandTexts::paintEvent(QPaintEvent*)
{
    const std::vector<Placed> texts = placed();
    if (texts.empty())
        return;
    QPainter painter(this);
    QStyle* style = m_headings->style();
    for (const Placed& text : texts) {
        // A section of its own under the text hides the lines between the sections it spans.
        QStyleOptionHeader section;
        section.initFrom(m_headings);
        section.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        section.orientation = Qt::Horizontal;
        section.position = QStyleOptionHeader::Middle;
        section.section = -1;
        section.rect = text.rect;
        style->drawControl(QStyle::CE_HeaderSection, &section, &painter, m_headings);

        // The font is set before the metrics are taken from the painter, so the label is measured
        // in the text's own font.
        painter.setFont(text.text->shownFont(m_headings->font()));
        QStyleOptionHeader label(section);
        label.fontMetrics = painter.fontMetrics();
        label.text = text.text->text;
        label.textAlignment = text.text->alignment;
        label.rect = headingTextArea(QRect(text.rect.left(), 0, text.rect.width(), m_headings->height()),
                                     QRectF(text.rect), label.fontMetrics, int(label.textAlignment), label.text);
        style->drawControl(QStyle::CE_HeaderLabel, &label, &painter, m_headings);
    }
}

// Moving back to the origin calls this handler once more; the position check ends the recursion
// there.
void HeadingBandTexts::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The headings scroll their viewport's children along with the sections; the texts find
    // their places from the sections themselves, so they stay over the whole viewport.
    if (pos() != QPoint(0, 0))
        move(0, 0);
    update();
}

bool HeadingBandTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (m_headings && watched == m_headings->viewport() && event->type() == QEvent::Resize)
        setGeometry(m_headings->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace rt::list
