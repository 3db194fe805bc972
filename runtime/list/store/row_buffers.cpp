/*
 * Keeps shown and filtered rows interleaved in one owning sequence, m_rows, and gives each kind
 * its own numbering through a list of plain pointers. Deleted rows are owned apart, with a pointer
 * list kept in step. The buffer a row carries decides its list, so both lists can be derived again
 * from the sequence at any time. Row signals are sent for the primary buffer alone, and the
 * version rises before the closing signal, so a listener reading then meets the new state.
 */
#include "row_buffers.h"

#include <algorithm>

namespace rt::list {

int RowBuffers::count(Buffer buffer) const
{
    switch (buffer) {
    case Buffer::Primary: return int(m_primary.size());
    case Buffer::Filter: return int(m_filtered.size());
    case Buffer::Delete: return int(m_deleted.size());
    }
    return 0;
}

StoreRow* RowBuffers::row(Buffer buffer, int row) const
{
    // Row 0 and any row of an empty buffer end here, so the indexing below stays in range.
    if (row < 1 || row > count(buffer))
        return nullptr;
    switch (buffer) {
    case Buffer::Primary: return m_primary[row - 1];
    case Buffer::Filter: return m_filtered[row - 1];
    case Buffer::Delete: return m_deleted[row - 1].get();
    }
    return nullptr;
}

const std::vector<StoreRow*>& RowBuffers::rowsOf(Buffer buffer) const
{
    return buffer == Buffer::Primary ? m_primary : buffer == Buffer::Filter ? m_filtered : m_deletedView;
}

// The order is that of m_rows, the same in which applyFilter() reads its verdicts.
std::vector<StoreRow*> RowBuffers::shownAndFiltered() const
{
    std::vector<StoreRow*> rows;
    rows.reserve(m_rows.size());
    for (const auto& row : m_rows)
        rows.push_back(row.get());
    return rows;
}

// Answers 0 for a row that is filtered or deleted as well as for an unknown id.
int RowBuffers::primaryRowOf(quint64 id) const
{
    for (size_t i = 0; i < m_primary.size(); ++i) {
        if (m_primary[i]->id() == id)
            return int(i) + 1;
    }
    return 0;
}

std::vector<StoreRow*>& RowBuffers::listOf(Buffer buffer)
{
    return buffer == Buffer::Primary ? m_primary : buffer == Buffer::Filter ? m_filtered : m_deletedView;
}

size_t RowBuffers::placeOf(const StoreRow* row) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == row)
            return i;
    }
    // For a row not found this is the place past the end, no valid index.
    return m_rows.size();
}

// Needs the buffer of every row in m_rows set beforehand; whatever is not Primary lands in the
// filtered list.
void RowBuffers::rebuildViews()
{
    m_primary.clear();
    m_filtered.clear();
    for (const auto& row : m_rows)
        (row->buffer() == Buffer::Primary ? m_primary : m_filtered).push_back(row.get());
}

void RowBuffers::replaceAll(std::vector<std::unique_ptr<StoreRow>> rows)
{
    emit rowsAboutToBeReset();
    // The old rows are destroyed here, so the pointers in both lists dangle until rebuildViews()
    // runs; nothing may read them in between.
    m_rows = std::move(rows);
    for (const auto& row : m_rows)
        row->setBuffer(Buffer::Primary);
    m_deleted.clear();
    m_deletedView.clear();
    pendingMark = 0;
    rebuildViews();
    ++m_version;
    emit rowsReset();
}

void RowBuffers::insert(Buffer buffer, int before, std::unique_ptr<StoreRow> row)
{
    row->setBuffer(buffer);
    // Taken before the move empties `row`, since the pointer lists need it.
    StoreRow* raw = row.get();
    if (buffer == Buffer::Delete) {
        const int at = std::clamp(before, 1, int(m_deleted.size()) + 1) - 1;
        m_deleted.insert(m_deleted.begin() + at, std::move(row));
        m_deletedView.insert(m_deletedView.begin() + at, raw);
        ++m_version;
        return;
    }
    std::vector<StoreRow*>& list = listOf(buffer);
    // Out-of-range numbers are clamped: 0 means the front here, and anything past the end appends.
    const int at = std::clamp(before, 1, int(list.size()) + 1) - 1;
    // Turns a place in one buffer into a place among all rows. With A shown, B filtered and C
    // shown, inserting before primary row 2 finds C at place 2 and gives A, B, new, C.
    const size_t place = at < int(list.size()) ? placeOf(list[at]) : m_rows.size();
    if (buffer == Buffer::Primary)
        emit rowsAboutToBeInserted(at + 1, at + 1);
    m_rows.insert(m_rows.begin() + qsizetype(place), std::move(row));
    list.insert(list.begin() + at, raw);
    ++m_version;
    if (buffer == Buffer::Primary)
        emit rowsInserted(at + 1, at + 1);
}

void RowBuffers::insert(Buffer buffer, int before, std::vector<std::unique_ptr<StoreRow>> rows)
{
    if (rows.empty())
        return;
    // Deleted rows go in one by one, each raising the version; the other buffers take the whole
    // run with one version step and one pair of signals.
    if (buffer == Buffer::Delete) {
        for (std::unique_ptr<StoreRow>& row : rows)
            insert(buffer, before++, std::move(row));
        return;
    }
    std::vector<StoreRow*>& list = listOf(buffer);
    const int at = std::clamp(before, 1, int(list.size()) + 1) - 1;
    const size_t place = at < int(list.size()) ? placeOf(list[at]) : m_rows.size();
    const int last = at + int(rows.size());
    if (buffer == Buffer::Primary)
        emit rowsAboutToBeInserted(at + 1, last);
    // The pointers are collected while `rows` still owns the objects; after the move below its
    // elements are null.
    std::vector<StoreRow*> raw;
    raw.reserve(rows.size());
    for (const std::unique_ptr<StoreRow>& row : rows) {
        row->setBuffer(buffer);
        raw.push_back(row.get());
    }
    m_rows.insert(m_rows.begin() + qsizetype(place), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    list.insert(list.begin() + at, raw.begin(), raw.end());
    ++m_version;
    if (buffer == Buffer::Primary)
        emit rowsInserted(at + 1, last);
}

// Hands ownership to the caller, or null for a row that does not exist. The row keeps its old
// buffer mark until an insert sets another.
std::unique_ptr<StoreRow> RowBuffers::take(Buffer buffer, int row)
{
    if (row < 1 || row > count(buffer))
        return nullptr;
    std::unique_ptr<StoreRow> taken;
    if (buffer == Buffer::Delete) {
        taken = std::move(m_deleted[row - 1]);
        m_deleted.erase(m_deleted.begin() + (row - 1));
        m_deletedView.erase(m_deletedView.begin() + (row - 1));
        ++m_version;
        return taken;
    }
    std::vector<StoreRow*>& list = listOf(buffer);
    if (buffer == Buffer::Primary)
        emit rowsAboutToBeRemoved(row, row);
    // Looked up before anything is erased, because the row's number in its buffer differs from its
    // place in m_rows once filtered rows stand before it.
    const size_t place = placeOf(list[row - 1]);
    taken = std::move(m_rows[place]);
    m_rows.erase(m_rows.begin() + qsizetype(place));
    list.erase(list.begin() + (row - 1));
    ++m_version;
    if (buffer == Buffer::Primary)
        emit rowsRemoved(row, row);
    return taken;
}

bool RowBuffers::setValue(Buffer buffer, int row, int column, const rt::Value& value)
{
    StoreRow* target = this->row(buffer, row);
    // A missing row or a value the row does not take leaves version and listeners untouched.
    if (!target || !target->set(column, value))
        return false;
    ++m_version;
    // Columns count from 0 in here and from 1 in the signals.
    if (buffer == Buffer::Primary)
        emit valueChanged(row, column + 1);
    return true;
}

// Announces a change made to the row elsewhere; no value is written here.
void RowBuffers::touch(Buffer buffer, int row, int column)
{
    ++m_version;
    if (buffer == Buffer::Primary)
        emit valueChanged(row, column + 1);
}

void RowBuffers::touchAll()
{
    ++m_version;
    emit rowsAboutToBeReset();
    emit rowsReset();
}

void RowBuffers::applyFilter(const std::vector<bool>& keep)
{
    emit rowsAboutToBeReset();
    // Verdicts are matched by place in m_rows, not by primary number. A row without a verdict is
    // filtered out, so an empty `keep` hides every row. Rows change only their mark, never their
    // place.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setBuffer(i < keep.size() && keep[i] ? Buffer::Primary : Buffer::Filter);
    rebuildViews();
    ++m_version;
    emit rowsReset();
}

// `order` must name each primary row exactly once, numbered from 1, as its entries are moved from
// unchecked: {3, 1, 2} turns a, b, c into c, a, b.
void RowBuffers::reorderPrimary(const std::vector<int>& order)
{
    if (m_primary.size() == m_rows.size()) {
        // Every row is shown: the primary order is the rows' own, and no row need be read
        // to find its place.
        std::vector<std::unique_ptr<StoreRow>> sorted(m_rows.size());
        emit rowsAboutToBeReset();
        for (size_t i = 0; i < sorted.size(); ++i)
            sorted[i] = std::move(m_rows[size_t(order[i] - 1)]);
        m_rows = std::move(sorted);
        for (size_t i = 0; i < m_rows.size(); ++i)
            m_primary[i] = m_rows[i].get();
        ++m_version;
        emit rowsReset();
        return;
    }
    // Only the places of shown rows are refilled, so filtered rows stay put: A shown, F filtered,
    // B shown with order {2, 1} becomes B, F, A.
    std::vector<size_t> places;
    places.reserve(m_primary.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->buffer() == Buffer::Primary)
            places.push_back(i);
    }
    // All shown rows are lifted out first, so that refilling a place cannot destroy a row still
    // waiting for its own.
    std::vector<std::unique_ptr<StoreRow>> moved(places.size());
    for (size_t i = 0; i < places.size(); ++i)
        moved[i] = std::move(m_rows[places[i]]);
    emit rowsAboutToBeReset();
    for (size_t i = 0; i < places.size(); ++i)
        m_rows[places[i]] = std::move(moved[size_t(order[i] - 1)]);
    rebuildViews();
    ++m_version;
    emit rowsReset();
}

} // namespace rt::list
