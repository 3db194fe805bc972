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

    // The label shows figures: one wider than the label is shown whole in a smaller size of
    // its font, never cut at an edge to read on with the figure beside it.
    void setShowsFigures(bool figures);
    // The text shown, a figure fitted to the label.
    void setShownText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFigure();

    int m_border;
    bool m_figures = false;
    QFont m_font;   // the layout's font, what a figure that fits is shown in
};

// Whether the object is a line, a rectangle or an ellipse.
bool isShape(const ViewObject& object);

// The widget showing a line, rectangle or ellipse of the layout.
QWidget* newShape(const ViewObject& object, QWidget* parent);

// Where a shape stands when the layout places its box at `placed`: a line covers its two ends.
QRect shapePlace(const ViewLayout& layout, const ViewObject& object, const QRect& placed);

} // namespace rt::list
