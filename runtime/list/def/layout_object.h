#pragma once

#include "attribute_list.h"

#include <QString>

namespace rt::list {

// An object of the layout: a column's or computed field's cell, or a named text
// (t_1, the heading spdm_t), button, line, picture, group box or nested report.
// Positions and sizes are in layout units; an attribute written
// "default\texpression" is evaluated per row by the views.
struct LayoutObject {
    QString name;
    QString kind;                   // column, compute, text, button, line, picture, groupbox, report
    QString band;
    AttributeList attributes;
    int line = 0;
};

} // namespace rt::list
