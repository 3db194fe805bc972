#pragma once

#include "attribute_list.h"
#include "list/expr/expression.h"

#include <QString>

#include <optional>

namespace rt::list {

// A group of rows: consecutive rows with equal values of the key expression, for
// instance "ceiling(getrow()/f_printrow())" for a fixed number of rows a page.
// Its header and trailer are the bands header.N and trailer.N.
struct GroupLevel {
    int level = 1;                  // 1 = outermost
    QString key;
    bool newPage = false;
    bool resetPageCount = false;
    AttributeList attributes;
    int line = 0;
    std::optional<rt::expr::Expression> compiled;
};

} // namespace rt::list
