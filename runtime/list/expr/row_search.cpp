/*
 * Tests rows one by one in either direction and stops at the first match.
 */
#include "row_search.h"

#include "eval_context.h"
#include "expression.h"

#include <algorithm>

namespace rt::expr {

int RowSearch::find(const Expression& expression, const EvalContext& context, int start, int end)
{
    const int rowCount = context.rowCount();
    if (rowCount <= 0)
        return 0;
    const int step = start <= end ? 1 : -1;
    const int from = std::clamp(start, 1, rowCount);
    const int to = std::clamp(end, 1, rowCount);
    // Clamping alone would test a row nobody asked for: with 5 rows, a search from 7 to 9 would
    // become 5 to 5.
    if ((step > 0 && (start > rowCount || end < 1)) || (step < 0 && (end > rowCount || start < 1)))
        return 0;
    for (int row = from;; row += step) {
        if (expression.isTrue(context, row))
            return row;
        if (row == to)
            return 0;
    }
}

} // namespace rt::expr
