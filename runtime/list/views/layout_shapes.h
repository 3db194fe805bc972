#pragma once

#include <QLabel>
#include <QRect>

namespace rt::list {

class ViewLayout;
struct ViewObject;

// A text or a read-only cell of a form, a report or a band strip, aligned as its layout says
// and with the border it gives it: 0 none, 4 an underline, 5 sunk and 6 raised in 3-D, any
// other a box. Boxes and underlines are drawn black, as the printed page draws them; a text
// set against a side of its border keeps a pixel from it.
class FramedLabel : public QLabel {
    Q_OBJECT

public:
    FramedLabel(const ViewObject& object, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_border;
};

// Whether the object is a line, a rectangle or an ellipse.
bool isShape(const ViewObject& object);

// The widget showing a line, rectangle or ellipse of the layout.
QWidget* newShape(const ViewObject& object, QWidget* parent);

// Where a shape stands when the layout places its box at `placed`: a line covers its two ends.
QRect shapePlace(const ViewLayout& layout, const ViewObject& object, const QRect& placed);

} // namespace rt::list
