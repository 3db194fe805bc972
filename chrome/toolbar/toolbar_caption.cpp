#include "toolbar_caption.h"

#include "widgets/color_code.h"
#include "widgets/font_faces.h"

#include <QPainter>

namespace chrome {
namespace {

constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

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
    painter.setFont(font());
    if (!m_etched) {
        painter.setPen(rt::widgets::ColorCode(m_textColor).color(palette()));
        painter.drawText(rect(), kTextFlags, m_text);
        return;
    }
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(rect().translated(1, 1), kTextFlags, m_etchedText);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(rect(), kTextFlags, m_etchedText);
}

} // namespace chrome
