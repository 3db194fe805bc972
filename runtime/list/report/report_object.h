#pragma once

#include "row_property.h"
#include "report_primitive.h"
#include "text/display_format.h"
#include "widgets/control_font.h"

#include <QString>

#include <memory>
#include <optional>

namespace rt::list {

// A layout object of a definition as a report draws it, its attributes read once.
struct ReportObject {
    enum class Kind { Column, Compute, Text, Line, Rectangle, Ellipse, Picture, GroupBox, Button, Report, Graph };

    QString name;
    Kind kind = Kind::Text;
    int band = -1;                   // index into ReportLayout::bands()
    int column = -1;                 // columns, then computed fields, as expressions number them
    int report = -1;                 // index into the definition's nested reports
    RowProperty x, y, width, height, x1, y1, x2, y2;
    RowProperty visible;
    RowProperty text;
    RowProperty textColor, fillColor, penColor, penWidth;
    bool transparent = false;        // background.mode transparent: no fill whatever the colour
    QString format;
    std::shared_ptr<const rt::text::DisplayFormat> display;   // the format read once, for a column or computed field
    bool showsCode = false;          // a column with a code table or drop-down shows its display text
    bool showsPicture = false;       // picture=yes: the value names a picture
    QString filename;
    rt::widgets::ControlFont font;
    std::optional<ReportPrimitive::Align> align;
    ReportPrimitive::Border border = ReportPrimitive::Border::None;

    // Every attribute read per row is a plain value or reads the rows alone.
    bool readsOnlyRows() const
    {
        for (const RowProperty* property :
             {&x, &y, &width, &height, &x1, &y1, &x2, &y2, &visible, &text, &textColor, &fillColor, &penColor, &penWidth})
            if (!property->readsOnlyRows())
                return false;
        return true;
    }
};

} // namespace rt::list
