#pragma once

#include "value/value.h"
#include "widgets/control_font.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

namespace rt::list {

struct ChartData;

// One thing drawn on a page, placed in layout units from the sheet's top-left corner.
// Colours are the system's colour longs (widgets/color_code.h); -1 is none.
struct ReportPrimitive {
    enum class Kind { Text, Line, Rectangle, Ellipse, Picture, Chart };
    enum class Border { None, Box, Underline };
    enum class Align { Left, Right, Center, Justify };

    Kind kind = Kind::Text;
    QString object;          // the layout object drawn
    QString band;            // header, detail, trailer.1, …
    QString report;          // the nested report it belongs to ("dw_1", "dw_1.dw_2"); empty for the list itself
    int row = 0;             // the row of its band, 0 for none

    QRect rect;              // texts, rectangles, ellipses and pictures
    QPoint from, to;         // lines

    QString text;            // what a text shows, formatted
    rt::Value value;         // the value behind a column or computed field, else null
    bool isValue = false;    // a column or computed field rather than a text object

    rt::widgets::ControlFont font;
    Align align = Align::Left;
    bool wordWrap = false;
    qint64 textColor = 0;
    qint64 fillColor = -1;
    Border border = Border::None;
    qint64 penColor = 0;
    int penWidth = 0;        // layout units across; 0 is the thinnest line of the device
    QString picture;         // the picture's name
    std::shared_ptr<const ChartData> chart;   // what a chart draws
};

} // namespace rt::list
