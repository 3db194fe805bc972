#pragma once

#include <QString>

namespace rt::list {

class ViewLayout;

// The words that name cell `cell` to the operator, as its layout labels it: the grid's heading
// over it, else the form's text beside or above it, else the column's declared heading;
// without padding and colon. Empty when nothing labels it: the column's own name is no word of
// the operator's.
QString fieldLabel(const ViewLayout& layout, int cell);

} // namespace rt::list
