#pragma once

#include "report_primitive.h"

#include <vector>

namespace rt::list {

// One printed page: what is drawn on it, in drawing order.
struct ReportPage {
    int number = 0;          // 1-based position in the document
    int shownNumber = 0;     // what page() shows: restarts with a group that resets the page count
    int shownCount = 0;      // what pageCount() shows
    int firstRow = 0;        // the detail rows on the page; 0 when it has none
    int lastRow = 0;
    std::vector<ReportPrimitive> primitives;
};

// Whether the two pages put the same marks on paper, primitive by primitive in drawing order
// (a chart only when it is the same chart).
bool drawsAlike(const ReportPage& a, const ReportPage& b);

} // namespace rt::list
