#pragma once

#include <vector>

namespace rt::expr {

class EvalContext;
class SortSpec;

// Orders rows of a context by a sort spec: ascending puts nulls first, descending
// last; rows equal on every key keep their order. A key that is an expression is
// evaluated once per row, before sorting.
class RowSorter {
public:
    // `rows` are 1-based rows of `context`; the result holds the same rows sorted.
    static std::vector<int> sorted(const SortSpec& spec, const EvalContext& context, std::vector<int> rows);
};

} // namespace rt::expr
