#include "toolbar_caption.h"

#include "widgets/color_code.h"
#include "widgets/font_faces.h"

#include <QFontMetrics>
#include <QPainter>

namespace chrome {
namespace {

// The caption's width is estimated from the byte length of its text (28 units a byte), not
// measured: a text that runs wider in the font (Latin capitals, mostly) is drawn smaller until
// it fits, so that no character loses an edge.
QFont fittedFont(const QFont& font, const QRect& area, const QString& text)
{
    constexpr qreal kSmallestPoints = 4;
    QFont fitted = font;
    if (text.isEmpty() || fitted.pointSizeF() <= 0)
        return fitted;
    // A pixel free on either side for the smoothing of the edges.
    const int room = area.width() - 2;
    for (int step = 0; step < 4; ++step) {
        const int inkWidth = QFontMetrics(fitted).tightBoundingRect(text).width();
        if (inkWidth <= room || fitted.pointSizeF() <= kSmallestPoints)
            break;
        fitted.setPointSizeF(qMax(kSmallestPoints, fitted.pointSizeF() * room / inkWidth * 0.97));
    }
    return fitted;
}

// The ink of the text centred on the caption: a taller line spacing would otherwise lose the
// feet of the characters at the bottom edge.
QPoint baselineOrigin(const QFontMetrics& metrics, const QRect& area, const QString& text)
{
    const QRect ink = metrics.tightBoundingRect(text);
    const int x = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    const int y = area.top() + (area.height() - ink.height()) / 2 - ink.top();
    return {x, y};
}

} // namespace

ToolbarCaption::ToolbarCaption(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("st_caption"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(rt::widgets::systemFont(rt::widgets::ControlFont{}));
}

void ToolbarCaption::setText(const QString& text)
{
    m_text = text;
    update();
}

void ToolbarCaption::setTextColor(qint64 color)
{
    m_textColor = color;
    update();
}

void ToolbarCaption::setBackColor(qint64 color)
{
    m_backColor = color;
    update();
}

void ToolbarCaption::setEtched(const QString& text)
{
    if (m_etched && m_etchedText == text)
        return;
    m_etched = true;
    m_etchedText = text;
    update();
}

void ToolbarCaption::clearEtched()
{
    if (!m_etched)
        return;
    m_etched = false;
    m_etchedText.clear();
    update();
}

void ToolbarCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), rt::widgets::ColorCode(m_backColor).color(palette()));
    const QFont fitted = fittedFont(font(), rect(), m_etched ? m_etchedText : m_text);
    painter.setFont(fitted);
    const QFontMetrics metrics(fitted);
    if (!m_etched) {
        painter.setPen(rt::widgets::ColorCode(m_textColor).color(palette()));
        painter.drawText(baselineOrigin(metrics, rect(), m_text), m_text);
        return;
    }
    const QPoint origin = baselineOrigin(metrics, rect(), m_etchedText);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(origin + QPoint(1, 1), m_etchedText);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(origin, m_etchedText);
}

} // namespace chrome
