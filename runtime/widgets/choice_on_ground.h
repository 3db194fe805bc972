#pragma once

#include <QProxyStyle>

class QComboBox;
class QPainter;
class QStyleOptionComboBox;

namespace rt::widgets {

// A drop-down standing on a ground of its own (a field of a list): while it takes no typing,
// its face is drawn flat in the colour of that ground, the box's Base colour, framed as an edit
// and with its arrow, as the field of an edit beside it is, not as a shaded button face.
void standOnGround(QComboBox& box);
bool standsOnGround(const QWidget* widget);

// Draws the face of such a box (frame, ground and arrow; its text is drawn after it) and
// answers true; false, drawing nothing, for any other box.
bool drawFaceOnGround(const QStyle& style, const QStyleOptionComboBox& box, QPainter& painter, const QWidget* widget);

// The platform's style, with the faces of the boxes that stand on a ground drawn on it.
class FaceOnGroundStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace rt::widgets
