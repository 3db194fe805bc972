/*
 * Marks a combo box through a dynamic property and paints marked boxes as flat fields while they
 * are not editable. FaceOnGroundStyle offers each combo box it draws to drawFaceOnGround and
 * leaves the drawing to the proxied style when that answers false.
 */
#include "choice_on_ground.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace rt::widgets {

namespace {

constexpr const char* kOnGround = "rtStandsOnGround";

} // namespace

void standOnGround(QComboBox& box)
{
    box.setProperty(kOnGround, true);
    // Setting a dynamic property does not repaint the widget by itself.
    box.update();
}

bool standsOnGround(const QWidget* widget)
{
    return widget && widget->property(kOnGround).toBool();
}

bool drawFaceOnGround(const QStyle& style, const QStyleOptionComboBox& box, QPainter& painter, const QWidget* widget)
{
    if (box.editable || !standsOnGround(widget))
        return false;
    painter.save();
    painter.fillRect(box.rect, box.palette.color(QPalette::Base));
    if (box.frame) {
        QStyleOptionFrame frame;
        // The qualified call copies only the part common to all style options, such as rectangle,
        // state and palette, as the two options are of different types.
        frame.QStyleOption::operator=(box);
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        style.drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, widget);
    }
    QStyleOption arrow = box;
    // Narrowed to the arrow's own place; with the copied rectangle the arrow would be laid out
    // over the whole face.
    arrow.rect = style.subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, widget);
    style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, widget);
    painter.restore();
    return true;
}

void FaceOnGroundStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const
{
    // The cast gives null for an option of another type, which then goes to the proxied style.
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && box && painter && drawFaceOnGround(*this, *box, *painter, widget))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace rt::widgets
