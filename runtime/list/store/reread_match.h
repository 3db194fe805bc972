#pragma once

#include "store_row.h"

#include <memory>
#include <vector>

namespace rt::list {

// Where the rows of a retrieval stand once the store's filter and sort took them.
struct ReadArrangement {
    std::vector<bool> keep;     // per row in the order read: the filter lets it through; empty: every row
    std::vector<int> order;     // the rows let through, numbered from 1 as read, in their sorted order; empty: as read

    // The row read (0-based) at each place of the one order of primary and filter rows: the
    // filter keeps every row in its place, the sort reorders the rows let through among theirs.
    std::vector<size_t> places(size_t readCount) const;
    bool lets(size_t read) const { return keep.empty() || keep[read]; }
};

// True when `held` (primary and filter rows in their one order) are the rows `read` as
// `arranged` puts them: as many, each held row as the database gave it and in the buffer the
// filter puts its counterpart in, with equal values column by column.
bool holdsReadRows(const std::vector<StoreRow*>& held, const std::vector<std::unique_ptr<StoreRow>>& read,
                   const ReadArrangement& arranged);

} // namespace rt::list
