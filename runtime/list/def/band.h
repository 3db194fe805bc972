#pragma once

#include "attribute_list.h"

#include <QString>

namespace rt::list {

// A band of the layout: header, detail, summary, footer, or header.N / trailer.N
// of group N; heights in layout units.
struct Band {
    QString name;
    int height = 0;
    AttributeList attributes;
    int line = 0;
};

} // namespace rt::list
