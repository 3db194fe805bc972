#pragma once

#include <QPoint>

#include <vector>

namespace rt::list {

// What a slice of a band draws: the objects of `band` of a report source, for `row`,
// that start from `from` (inclusive) to `to` (exclusive) down the band. `at` is where
// the band's height `from` lands, relative to the top-left of the item.
struct BandPiece {
    int source = 0;
    int band = 0;
    int row = 0;
    int from = 0;
    int to = 0;
    QPoint at;
};

// The smallest thing a page break does not cut: a band of one row, or a slice of one
// where nested reports make the band grow. Side-by-side nested reports put their
// slices into one item, as tall as the tallest.
struct FlowItem {
    int height = 0;
    std::vector<BandPiece> pieces;
    int detailRow = 0;      // the row of the list's own detail band; 0 for any other
};

} // namespace rt::list
