#include "row_sorter.h"

#include "eval_context.h"
#include "sort_cell.h"
#include "sort_spec.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace rt::expr {

namespace {

// One key of the sort over the rows being sorted, by their position: the summary of
// every row's value, and the full cell made only for the rows whose summaries tie
// without deciding (long or non-ASCII texts, decimals of one double).
class KeyColumn {
public:
    KeyColumn(const SortSpec::Key& key, const EvalContext& context, const std::vector<int>& rows)
        : m_expression(key.expression), m_context(context), m_rows(rows), m_column(key.expression.columnIndex()),
          descending(key.descending)
    {
        // A column is read again for the few cells it needs; an expression is evaluated once.
        if (m_column < 0) {
            m_values.reserve(rows.size());
            for (int row : rows)
                m_values.push_back(m_expression.evaluate(context, row));
        }
        summaries.reserve(rows.size());
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const rt::Value value = valueAt(position);
            if (value.kind() != rt::Value::Kind::Text) {
                summaries.push_back(SortCell::summaryOf(value));
                continue;
            }
            // Texts tie on their prefix often (one maker's models): their bytes are
            // made once, here, rather than at every comparison.
            if (m_bytes.empty())
                m_bytes.resize(rows.size());
            summaries.push_back(SortCell::summaryOfText(value.toString(), &m_bytes[position]));
        }
        m_cells.resize(rows.size());
    }

    // The order of the values at two positions, ascending.
    int compare(std::uint32_t a, std::uint32_t b) const
    {
        const SortCell::Summary& left = summaries[a];
        const SortCell::Summary& right = summaries[b];
        if (left.rank != right.rank)
            return left.rank < right.rank ? -1 : 1;
        if (left.prefix != right.prefix)
            return left.prefix < right.prefix ? -1 : 1;
        return left.exact && right.exact ? 0 : compareCells(a, b);
    }

    int compareCells(std::uint32_t a, std::uint32_t b) const
    {
        if (summaries[a].rank == SortCell::kTextRank && summaries[b].rank == SortCell::kTextRank) {
            const QByteArray& left = m_bytes[a];
            const QByteArray& right = m_bytes[b];
            if (!left.isNull() && !right.isNull()) {
                if (const int order = SortCell::compareTextBytes(left, right))
                    return order;
            }
            return cell(a).compare(cell(b));
        }
        return cell(a).compare(cell(b));
    }

    std::vector<SortCell::Summary> summaries;
    const bool descending;

private:
    rt::Value valueAt(std::size_t position) const
    {
        return m_column >= 0 ? m_context.value(m_rows[position], m_column) : m_values[position];
    }

    const SortCell& cell(std::uint32_t position) const
    {
        std::unique_ptr<SortCell>& cell = m_cells[position];
        if (!cell)
            cell = std::make_unique<SortCell>(valueAt(position));
        return *cell;
    }

    const Expression& m_expression;
    const EvalContext& m_context;
    const std::vector<int>& m_rows;
    const int m_column;
    std::vector<rt::Value> m_values;
    std::vector<QByteArray> m_bytes;    // of the texts whose summary is not exact, else null
    mutable std::vector<std::unique_ptr<SortCell>> m_cells;
};

// What the sort moves: the first key's summary beside the row's position, so that most
// comparisons touch nothing else.
struct Entry {
    std::uint64_t prefix;
    std::uint32_t position;
    std::uint8_t rank;
    bool exact;
};

} // namespace

std::vector<int> RowSorter::sorted(const SortSpec& spec, const EvalContext& context, std::vector<int> rows)
{
    if (spec.isEmpty() || rows.size() < 2)
        return rows;

    std::vector<std::unique_ptr<KeyColumn>> keys;
    for (const SortSpec::Key& key : spec.keys())
        keys.push_back(std::make_unique<KeyColumn>(key, context, rows));

    const KeyColumn& first = *keys.front();
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (std::uint32_t position = 0; position < rows.size(); ++position) {
        const SortCell::Summary& summary = first.summaries[position];
        entries.push_back(Entry{summary.prefix, position, summary.rank, summary.exact});
    }

    // One stable sort by all keys: rows equal on every key keep their order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int order = 0;
        if (a.rank != b.rank)
            order = a.rank < b.rank ? -1 : 1;
        else if (a.prefix != b.prefix)
            order = a.prefix < b.prefix ? -1 : 1;
        else if (!(a.exact && b.exact))
            order = first.compareCells(a.position, b.position);
        if (order != 0)
            return first.descending ? order > 0 : order < 0;
        for (std::size_t k = 1; k < keys.size(); ++k) {
            order = keys[k]->compare(a.position, b.position);
            if (order != 0)
                return keys[k]->descending ? order > 0 : order < 0;
        }
        return false;
    });

    std::vector<int> result;
    result.reserve(rows.size());
    for (const Entry& entry : entries)
        result.push_back(rows[entry.position]);
    return result;
}

} // namespace rt::expr
