#include "row_sorter.h"

#include "eval_context.h"
#include "sort_cell.h"
#include "sort_spec.h"

#include <algorithm>
#include <cstdint>

namespace rt::expr {

namespace {

// What the sort moves: one key's summary beside the row's place, so that most
// comparisons touch neither the cells nor the rows.
struct Entry {
    std::uint64_t prefix;
    int position;
    std::uint8_t rank;
    bool exact;
};

} // namespace

std::vector<int> RowSorter::sorted(const SortSpec& spec, const EvalContext& context, std::vector<int> rows)
{
    if (spec.isEmpty() || rows.size() < 2)
        return rows;

    const size_t keyCount = spec.keys().size();
    const size_t rowCount = rows.size();
    // cells[key * rowCount + position]: key `key` of rows[position].
    std::vector<SortCell> cells;
    cells.reserve(rowCount * keyCount);
    for (const SortSpec::Key& key : spec.keys()) {
        const int column = key.expression.columnIndex();
        for (int row : rows)
            cells.emplace_back(column >= 0 ? context.value(row, column) : key.expression.evaluate(context, row));
    }

    std::vector<Entry> entries;
    entries.reserve(rowCount);
    for (size_t position = 0; position < rowCount; ++position)
        entries.push_back(Entry{0, int(position), 0, true});

    // One stable pass per key, the last key first: each pass keeps the order of
    // the rows its key finds equal, so the first key ends up deciding, then the
    // second, and so on.
    for (size_t k = keyCount; k-- > 0;) {
        const SortCell* keyCells = &cells[k * rowCount];
        for (Entry& entry : entries) {
            entry.prefix = keyCells[entry.position].prefix();
            entry.rank = keyCells[entry.position].rank();
            entry.exact = keyCells[entry.position].isExact();
        }
        const bool descending = spec.keys()[k].descending;
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            if (a.rank != b.rank)
                return descending ? a.rank > b.rank : a.rank < b.rank;
            if (a.prefix != b.prefix)
                return descending ? a.prefix > b.prefix : a.prefix < b.prefix;
            if (a.exact && b.exact)
                return false;
            const int order = keyCells[a.position].compare(keyCells[b.position]);
            return descending ? order > 0 : order < 0;
        });
    }

    std::vector<int> result;
    result.reserve(rowCount);
    for (const Entry& entry : entries)
        result.push_back(rows[size_t(entry.position)]);
    return result;
}

} // namespace rt::expr
