/*
 * Builds a wrapping plain-text label whose colours, border and pointer are set through shared
 * helpers. Mouse input goes through a MouseEventReporter made along with the label; its click and
 * left double-click signals are passed on as the label's own, because QLabel has none.
 */
#include "static_text.h"

#include "control_colors.h"
#include "mouse_event_reporter.h"
#include "pointer_shape.h"
#include "ui/unit_geometry.h"


namespace rt::widgets {

StaticText::StaticText(const QString& name, const QString& caption, const UnitRect& rect,
                       QWidget* parent)
    : QLabel(caption, parent), m_mouse(new MouseEventReporter(*this))
{
    setObjectName(name);
    // Captions are plain text: "<" and "&" show as they stand.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextAlignment(Alignment::Left);
    rt::layout::setGeometry(this, rect);
    connect(m_mouse, &MouseEventReporter::clicked, this, &StaticText::clicked);
    connect(m_mouse, &MouseEventReporter::leftDoubleClicked, this, &StaticText::doubleClicked);
}

void StaticText::setTextAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = alignment == Alignment::Centre ? Qt::AlignHCenter
                                     : alignment == Alignment::Right ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
    // setAlignment replaces both axes at once, so the vertical centring must be given again with
    // each horizontal choice.
    setAlignment(horizontal | Qt::AlignVCenter);
}

void StaticText::setBorder(ControlBorder border)
{
    applyBorder(*this, border);
}

void StaticText::setTextColor(qint64 code)
{
    applyTextColor(*this, code);
}

void StaticText::setBackColor(qint64 code)
{
    applyBackColor(*this, code);
}

void StaticText::setPointer(const QString& pointerName)
{
    setCursor(pointerShape(pointerName));
}

} // namespace rt::widgets
