#pragma once

namespace rt::expr {

// Rows first..last of an evaluation context, both 1-based and inclusive.
struct RowRange {
    int first = 1;
    int last = 0;

    bool isEmpty() const { return last < first; }
    bool contains(int row) const { return row >= first && row <= last; }
    bool operator==(const RowRange&) const = default;
};

} // namespace rt::expr
