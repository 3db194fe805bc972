#pragma once

#include "row_range.h"

#include <vector>

namespace rt::expr {

class EvalContext;
class Expression;

// The groups a group key makes: runs of consecutive rows whose key values are
// equal (nulls equal to nulls), in row order. "ceiling(getrow()/f_printrow())"
// thus gives blocks of f_printrow() rows, one printed page each.
class GroupBreaks {
public:
    static std::vector<RowRange> compute(const Expression& key, const EvalContext& context);
};

} // namespace rt::expr
