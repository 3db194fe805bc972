#pragma once

#include <QPoint>
#include <QtGlobal>

#include <initializer_list>

class QPainter;
class QPalette;
class QWidget;

namespace chrome {

// A line control of the tool bar's objects, drawn by the widget that holds it: from one point
// to another of that widget in layout units, with a thickness in units (at least one pixel)
// and a colour long (rgb or a colour code of the window runtime).
struct DrawnLine {
    QPoint begin;
    QPoint end;
    int thickness = 4;
    qint64 color = 0;
    bool visible = true;

    void setEnds(int beginX, int beginY, int endX, int endY)
    {
        begin = QPoint(beginX, beginY);
        end = QPoint(endX, endY);
    }
};

// Paints the line in pixels of the painter's device; colour codes are read against `palette`.
void paintLine(QPainter& painter, const DrawnLine& line, const QPalette& palette);

// Fills the widget with its back colour and draws its lines over it, in the order given.
void paintBackAndLines(QPainter& painter, const QWidget& widget, qint64 backcolor,
                       std::initializer_list<const DrawnLine*> lines);

} // namespace chrome
