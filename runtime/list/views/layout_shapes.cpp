/*
 * Builds the widgets for a layout's texts and plain shapes. FramedLabel keeps a base font apart
 * from the one it shows and refits a figure when its text or size changes; its border is painted
 * over the label's own drawing. Shapes become plain frames, and shapePlace works out a line's
 * rectangle from its end points.
 */
#include "layout_shapes.h"

#include "view_layout.h"
#include "view_object.h"

#include "text_paint/fitted_font.h"

#include <QFrame>
#include <QPainter>
#include <qdrawutil.h>

namespace rt::list {

namespace {

constexpr int kUnderline = 4;
constexpr int kLowered = 5;
constexpr int kRaised = 6;

} // namespace

FramedLabel::FramedLabel(const ViewObject& object, QWidget* parent) : QLabel(parent), m_border(object.border)
{
    if (object.font)
        setFont(object.shownFont(font()));
    setAlignment(object.alignment);
    setWordWrap(object.text.contains(u'\n'));
    if (m_border != 0)
        setContentsMargins(object.alignment & Qt::AlignLeft ? 1 : 0, 0, object.alignment & Qt::AlignRight ? 1 : 0, 0);
}

void FramedLabel::setShowsFigures(bool figures)
{
    m_figures = figures;
    // Taken before fitting, while font() is still the layout's: it is the base for each later fit.
    m_font = font();
    fitFigure();
}

void FramedLabel::setShownText(const QString& text)
{
    setText(text);
    fitFigure();
}

void FramedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitFigure();
}

void FramedLabel::fitFigure()
{
    if (!m_figures)
        return;
    // Fitted from m_font, not the font now set, so a shrunk figure can grow again when the label
    // widens.
    const QFont fitted = rt::text_paint::fittedFont(m_font, text(), contentsRect().width(), this);
    if (fitted != font())
        setFont(fitted);
}

void FramedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_border == 0)
        return;
    QPainter painter(this);
    const QRect box = rect();
    if (m_border == kLowered || m_border == kRaised) {
        qDrawShadePanel(&painter, box, palette(), m_border == kLowered, 1);
        return;
    }
    painter.setPen(Qt::black);
    // With a one-pixel pen drawRect reaches one pixel past the width it is given, so the box is
    // passed one smaller: a label 50 wide is outlined from 0 to 49.
    if (m_border == kUnderline)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    else
        painter.drawRect(box.adjusted(0, 0, -1, -1));
}

bool isShape(const ViewObject& object)
{
    return object.kind == u"line" || object.kind == u"rectangle" || object.kind == u"ellipse";
}

QWidget* newShape(const ViewObject& object, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    if (object.kind == u"line")
        frame->setFrameShape(object.y1 == object.y2 ? QFrame::HLine : QFrame::VLine);
    else
        frame->setFrameShape(QFrame::Box);
    return frame;
}

QRect shapePlace(const ViewLayout& layout, const ViewObject& object, const QRect& placed)
{
    if (object.kind != u"line")
        return placed;
    const UnitRect ends{object.x1, object.y1, object.x2 - object.x1, object.y2 - object.y1};
    // Ends stored right to left, as 100 to 40, give a width of -60, which normalized() turns
    // round; the added pixel gives a level line (y2 - y1 = 0) some thickness.
    return layout.toPixels(ends).normalized().adjusted(0, 0, 1, 1);
}

} // namespace rt::list
