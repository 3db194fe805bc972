#include "row_sorter.h"

#include "eval_context.h"
#include "sort_cell.h"
#include "sort_spec.h"

#include <algorithm>
#include <numeric>

namespace rt::expr {

std::vector<int> RowSorter::sorted(const SortSpec& spec, const EvalContext& context, std::vector<int> rows)
{
    if (spec.isEmpty() || rows.size() < 2)
        return rows;

    const size_t keyCount = spec.keys().size();
    // cells[position * keyCount + key]: the keys of rows[position].
    std::vector<SortCell> cells;
    cells.reserve(rows.size() * keyCount);
    for (int row : rows) {
        for (const SortSpec::Key& key : spec.keys()) {
            const int column = key.expression.columnIndex();
            cells.emplace_back(column >= 0 ? context.value(row, column) : key.expression.evaluate(context, row));
        }
    }

    std::vector<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const SortCell* left = &cells[size_t(a) * keyCount];
        const SortCell* right = &cells[size_t(b) * keyCount];
        for (size_t k = 0; k < keyCount; ++k) {
            const int order = left[k].compare(right[k]);
            if (order != 0)
                return spec.keys()[k].descending ? order > 0 : order < 0;
        }
        return false;
    });

    std::vector<int> result;
    result.reserve(rows.size());
    for (int position : positions)
        result.push_back(rows[size_t(position)]);
    return result;
}

} // namespace rt::expr
