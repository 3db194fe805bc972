#include "group_box.h"

#include "shared_style.h"
#include "ui/unit_geometry.h"

#include <QApplication>
#include <QEvent>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace rt::widgets {
namespace {

// The title takes the height of its characters, not the CJK face's whole line with its
// leading, so a control placed just below the title, as the layouts place them, does not
// cover it; the frame's top line runs through the title's middle.
class TitleStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox || !widget)
            return rect;
        const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        const int em = qRound(widget->font().pointSizeF() * 96.0 / 72.0);
        const int height = std::min(label.height(), em + 2);
        const int shift = label.height() - height;
        if (part == SC_GroupBoxLabel)
            rect.setHeight(height);
        else if (part == SC_GroupBoxFrame && label.isValid() && !label.isEmpty())
            rect.setTop(std::max(0, label.top() + height / 2));
        else if (part == SC_GroupBoxFrame)
            rect.setTop(std::max(0, rect.top() - shift / 2));
        else if (part == SC_GroupBoxContents)
            rect.setTop(std::max(0, rect.top() - shift));
        return rect;
    }

    // A titled frame is an etched line around the box, from the top its rectangle gives; the
    // base style would start it a line of text lower, across what is placed below the title.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (element != PE_FrameGroupBox || !box || box->title().isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        qDrawShadeRect(painter, option->rect.adjusted(0, 0, -1, -1), option->palette, true, 1, 0, nullptr);
    }

    // The frame is drawn around the title, which stands in a gap of its top line, so that the
    // controls placed just below the title lie inside the frame, never across its top edge.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || box->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        QStyleOptionGroupBox frameOnly = *box;
        frameOnly.subControls = box->subControls & SC_GroupBoxFrame;
        painter->save();
        painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(label.adjusted(-2, 0, 2, 0))));
        QProxyStyle::drawComplexControl(control, &frameOnly, painter, widget);
        painter->restore();
        QStyleOptionGroupBox titleOnly = *box;
        titleOnly.subControls = box->subControls & ~SC_GroupBoxFrame;
        QProxyStyle::drawComplexControl(control, &titleOnly, painter, widget);
    }
};

} // namespace

GroupBox::GroupBox(const QString& name, const QString& caption, const UnitRect& rect,
                   QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyle(rt::widgets::sharedStyle<TitleStyle>());
    rt::layout::setGeometry(this, rect);
    lower();
}

bool GroupBox::event(QEvent* event)
{
    // A box made before its window (ControlBuilder adopts it later) still goes beneath.
    if (event->type() == QEvent::ParentChange)
        lower();
    return QGroupBox::event(event);
}

} // namespace rt::widgets
