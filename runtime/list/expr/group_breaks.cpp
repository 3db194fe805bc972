/*
 * Cuts the rows into groups in one forward pass, evaluating the key once per row and comparing it
 * only with the row before.
 */
#include "group_breaks.h"

#include "eval_context.h"
#include "expression.h"
#include "value_order.h"

namespace rt::expr {

std::vector<RowRange> GroupBreaks::compute(const Expression& key, const EvalContext& context)
{
    std::vector<RowRange> groups;
    rt::Value previous;
    for (int row = 1; row <= context.rowCount(); ++row) {
        rt::Value current = key.evaluate(context, row);
        // The empty() test opens the first group even if its key equals the untouched `previous`.
        if (groups.empty() || ValueOrder::compare(previous, current) != 0)
            groups.push_back(RowRange{row, row});
        else
            groups.back().last = row;
        previous = std::move(current);
    }
    return groups;
}

} // namespace rt::expr
