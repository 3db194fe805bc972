#include "row_sorter.h"

#include "eval_context.h"
#include "sort_cell.h"
#include "sort_spec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace rt::expr {

namespace {

// Bytes 9 to 16 of a text's bytes, big-endian, zeros after the end: beside the summary's
// first eight, it keeps the order of the texts the prefix ties.
std::uint64_t tailOf(const QByteArray& bytes)
{
    std::uint64_t tail = 0;
    for (qsizetype i = 8; i < 16; ++i)
        tail = (tail << 8) | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
    return tail;
}

// The order of two texts' bytes whose first sixteen (or all, where shorter) are the same.
int compareBytesAfterTail(const QByteArray& left, const QByteArray& right)
{
    const qsizetype common = std::min(left.size(), right.size());
    const qsizetype from = std::min<qsizetype>(16, common);
    const int order = common == from ? 0 : std::memcmp(left.constData() + from, right.constData() + from, size_t(common - from));
    if (order != 0)
        return order < 0 ? -1 : 1;
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

// One key of the sort over the rows being sorted, by their position: the summary of
// every row's value, and the full cell made only for the rows whose summaries tie
// without deciding (long or non-ASCII texts, decimals of one double). A stored column
// is read in place; an expression, or a column the context makes on reading, is
// evaluated once per row.
class KeyColumn {
public:
    KeyColumn(const SortSpec::Key& key, const EvalContext& context, const std::vector<int>& rows)
        : descending(key.descending)
    {
        const int column = key.expression.columnIndex();
        if (column >= 0) {
            m_stored.reserve(rows.size());
            for (int row : rows) {
                const rt::Value* value = context.storedValue(row, column);
                if (!value)
                    break;
                m_stored.push_back(value);
            }
            if (m_stored.size() < rows.size())
                m_stored.clear();
        }
        if (m_stored.empty()) {
            m_values.reserve(rows.size());
            for (int row : rows)
                m_values.push_back(column >= 0 ? context.value(row, column) : key.expression.evaluate(context, row));
        }
        if (!summariseScaledDecimals())
            summarise();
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
        if (left.exact && right.exact)
            return 0;
        if (left.rank != SortCell::kTextRank)
            return cell(a).compare(cell(b));
        const std::uint64_t leftTail = tailAt(a);
        const std::uint64_t rightTail = tailAt(b);
        if (leftTail != rightTail)
            return leftTail < rightTail ? -1 : 1;
        return compareTextTie(a, b);
    }

    // The order of two texts whose first sixteen bytes are the same, one of them at least
    // not held whole by its summary: by the bytes after those, then as the cells order them
    // (distinct texts of the same bytes, or a text the summary holds beside a longer one).
    int compareTextTie(std::uint32_t a, std::uint32_t b) const
    {
        const QByteArray& left = m_bytes[a];
        const QByteArray& right = m_bytes[b];
        if (!left.isNull() && !right.isNull()) {
            if (const int order = compareBytesAfterTail(left, right))
                return order;
        }
        return cell(a).compare(cell(b));
    }

    // The order of two values of one rank and one prefix, one of them at least not held whole
    // by its summary.
    int compareTie(std::uint32_t a, std::uint32_t b, std::uint8_t rank) const
    {
        return rank == SortCell::kTextRank ? compareTextTie(a, b) : cell(a).compare(cell(b));
    }

    // A text's bytes 9 to 16, big-endian, zeros after its end; 0 where the summary holds it.
    std::uint64_t tailAt(std::uint32_t position) const { return m_tails.empty() ? 0 : m_tails[position]; }

    std::vector<SortCell::Summary> summaries;
    const bool descending;

private:
    std::size_t size() const { return m_stored.empty() ? m_values.size() : m_stored.size(); }

    const rt::Value& valueAt(std::size_t position) const
    {
        return m_stored.empty() ? m_values[position] : *m_stored[position];
    }

    void summarise()
    {
        summaries.reserve(size());
        for (std::size_t position = 0; position < size(); ++position) {
            prefetch(position);
            const rt::Value& value = valueAt(position);
            if (value.kind() != rt::Value::Kind::Text) {
                summaries.push_back(SortCell::summaryOf(value));
                continue;
            }
            // Texts tie on their prefix often (one maker's models): the bytes of those
            // the prefix does not hold whole are made once, here, rather than at every
            // comparison, and their next eight bytes kept beside the summary.
            QByteArray bytes;
            summaries.push_back(SortCell::summaryOfText(value.toString(), &bytes));
            if (!summaries.back().exact) {
                if (m_bytes.empty()) {
                    m_bytes.resize(size());
                    m_tails.resize(size());
                }
                m_tails[position] = tailOf(bytes);
                m_bytes[position] = std::move(bytes);
            }
        }
    }

    // A key of decimals and nulls alone (a price, a quantity) is ordered by the decimals'
    // integers at the largest scale among them, when every one fits in 64 bits there: each
    // summary then decides its comparisons. False, with nothing summarised, otherwise. The
    // cells are read once: each sits in a row of its own in memory. Each summary holds its
    // integer at the cell's own scale until the largest is known; the scales are kept
    // apart only when they differ.
    bool summariseScaledDecimals()
    {
        summaries.reserve(size());
        std::vector<std::uint8_t> scales;
        int scale = -1;
        for (std::size_t position = 0; position < size(); ++position) {
            prefetch(position);
            const rt::Value& value = valueAt(position);
            if (value.isNull()) {
                summaries.push_back(SortCell::summaryOf(rt::Value()));
                continue;
            }
            if (value.kind() != rt::Value::Kind::Decimal) {
                summaries.clear();
                return false;
            }
            const rt::Decimal decimal = value.toDecimal();
            if (decimal.unscaled() < -kLargest || decimal.unscaled() > kLargest || decimal.scale() < 0
                || decimal.scale() > kScaleBound) {
                summaries.clear();
                return false;
            }
            // Nulls between take a scale too; their summaries are left as they are.
            if (scale >= 0 && decimal.scale() != scale && scales.empty())
                scales.assign(position, std::uint8_t(scale));
            if (!scales.empty())
                scales.resize(position + 1, std::uint8_t(decimal.scale()));
            scale = std::max(scale, decimal.scale());
            summaries.push_back(SortCell::Summary{std::uint64_t(qint64(decimal.unscaled())), SortCell::kNumberRank, true});
        }
        if (scale < 0) {
            summaries.clear();
            return false;
        }
        for (std::size_t position = 0; position < summaries.size(); ++position) {
            SortCell::Summary& summary = summaries[position];
            if (summary.rank != SortCell::kNumberRank)
                continue;
            __int128 scaled = qint64(summary.prefix);
            for (int places = scales.empty() ? scale : scales[position];
                 places < scale && scaled >= -kLargest && scaled <= kLargest; ++places)
                scaled *= 10;
            if (scaled < -kLargest || scaled > kLargest) {
                summaries.clear();
                return false;
            }
            summary = SortCell::summaryOfScaled(qint64(scaled));
        }
        return true;
    }

    // Asks for a cell some positions ahead while one is read: the rows lie apart in memory,
    // and reading them in turn would wait for each.
    void prefetch(std::size_t position) const
    {
        constexpr std::size_t kAhead = 16;
        if (position + kAhead < m_stored.size())
            __builtin_prefetch(m_stored[position + kAhead]);
    }

    static constexpr __int128 kLargest = std::numeric_limits<qint64>::max();
    static constexpr int kScaleBound = 255;

    // Made on the first comparison the summaries leave undecided: a key of exact summaries
    // never needs one.
    const SortCell& cell(std::uint32_t position) const
    {
        if (m_cells.empty())
            m_cells.resize(size());
        std::unique_ptr<SortCell>& cell = m_cells[position];
        if (!cell)
            cell = std::make_unique<SortCell>(valueAt(position));
        return *cell;
    }

    std::vector<const rt::Value*> m_stored;     // the column's cells in place, else empty
    std::vector<rt::Value> m_values;            // the key's values made for this sort, else empty
    static inline const QByteArray kNoBytes;
    std::vector<QByteArray> m_bytes;    // of the texts whose summary is not exact, else null; empty for none
    std::vector<std::uint64_t> m_tails; // tailOf() those bytes, else 0; empty for none
    mutable std::vector<std::unique_ptr<SortCell>> m_cells;
};

// What the sort moves: the first key's summary, and a text's next eight bytes, beside the
// row's position, so that most comparisons touch nothing else.
struct Entry {
    std::uint64_t prefix;
    std::uint64_t tail;
    std::uint32_t position;
    std::uint8_t rank;
    bool exact;
};

} // namespace

std::vector<int> RowSorter::sorted(const SortSpec& spec, const EvalContext& context, std::vector<int> rows)
{
    if (spec.isEmpty() || rows.size() < 2)
        return rows;

    // The keys after the first are read on the first tie that needs them: a first key of
    // distinct values (a price, a number) never reads the others.
    std::vector<std::unique_ptr<KeyColumn>> keys(spec.keys().size());
    keys.front() = std::make_unique<KeyColumn>(spec.keys().front(), context, rows);
    auto key = [&](std::size_t k) -> const KeyColumn& {
        if (!keys[k])
            keys[k] = std::make_unique<KeyColumn>(spec.keys()[k], context, rows);
        return *keys[k];
    };

    const KeyColumn& first = *keys.front();
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (std::uint32_t position = 0; position < rows.size(); ++position) {
        const SortCell::Summary& summary = first.summaries[position];
        entries.push_back(Entry{summary.prefix, first.tailAt(position), position, summary.rank, summary.exact});
    }

    // One stable sort by all keys: rows equal on every key keep their order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int order = 0;
        if (a.rank != b.rank)
            order = a.rank < b.rank ? -1 : 1;
        else if (a.prefix != b.prefix)
            order = a.prefix < b.prefix ? -1 : 1;
        else if (a.tail != b.tail)
            order = a.tail < b.tail ? -1 : 1;
        else if (!(a.exact && b.exact))
            order = first.compareTie(a.position, b.position, a.rank);
        if (order != 0)
            return first.descending ? order > 0 : order < 0;
        for (std::size_t k = 1; k < keys.size(); ++k) {
            const KeyColumn& next = key(k);
            order = next.compare(a.position, b.position);
            if (order != 0)
                return next.descending ? order > 0 : order < 0;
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
