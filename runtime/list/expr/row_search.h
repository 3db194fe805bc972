#pragma once

namespace rt::expr {

class EvalContext;
class Expression;

// Find(expression, start, end) over the rows of a context.
class RowSearch {
public:
    // The first row from `start` to `end` (both 1-based and inclusive, searched
    // backwards when start > end) for which the expression is true; 0 when none.
    // Rows outside 1..rowCount are not searched.
    static int find(const Expression& expression, const EvalContext& context, int start, int end);
};

} // namespace rt::expr
