/*
 * Builds each row in one block with its values and carries it through edit, write and settlement.
 * The first flagged change snapshots the current values as the originals; until then original()
 * reads the live cells. markWritten() takes a second snapshot, which confirmWritten() turns into
 * the new originals and discardWritten() drops, leaving the modified flags alone.
 */
#include "store_row.h"

#include <new>

namespace rt::list {

StoreRow::StoreRow(quint64 id, int columnCount, bool isNew) : m_id(id), m_columnCount(columnCount), m_new(isNew)
{
}

std::unique_ptr<StoreRow> StoreRow::make(quint64 id, std::vector<rt::Value> values, bool isNew)
{
    return make(id, int(values.size()), isNew, [&values](int column) { return std::move(values[size_t(column)]); });
}

StoreRow* StoreRow::allocate(quint64 id, int columnCount, bool isNew)
{
    void* memory = ::operator new(sizeof(StoreRow) + sizeof(rt::Value) * size_t(columnCount));
    // Starts at zero columns because make() raises the count after each value is built: should
    // valueOf throw at the third, the destructor destroys just the two that exist.
    return new (memory) StoreRow(id, 0, isNew);
}

StoreRow::~StoreRow()
{
    rt::Value* values = cells();
    for (int column = 0; column < m_columnCount; ++column)
        values[column].~Value();
}

const rt::Value& StoreRow::original(int column) const
{
    return m_changes ? m_changes->original[column] : cells()[column];
}

StoreRow::Changes& StoreRow::changes()
{
    if (!m_changes) {
        m_changes = std::make_unique<Changes>();
        m_changes->original = values();
        m_changes->modified.assign(size_t(m_columnCount), false);
    }
    return *m_changes;
}

bool StoreRow::set(int column, const rt::Value& value)
{
    if (cells()[column] == value)
        return false;
    // Flagged before the cell is overwritten, since the first flag copies the current values: 5
    // set to 7 keeps 5 as the original. Setting 5 again leaves the flag on.
    setItemModified(column, true);
    cells()[column] = value;
    return true;
}

bool StoreRow::isModified(int column) const
{
    return m_changes && m_changes->modified[column];
}

void StoreRow::setItemModified(int column, bool modified)
{
    // Clearing a flag on an unchanged row needs no snapshot.
    if (!modified && !m_changes)
        return;
    Changes& c = changes();
    if (c.modified[column] != modified) {
        c.modified[column] = modified;
        c.modifiedCount += modified ? 1 : -1;
    }
}

RowStatus StoreRow::status() const
{
    // The count of flags decides, so a row whose flags were all cleared again counts as unmodified
    // though its snapshot remains.
    if (m_new)
        return hasModifiedItems() ? RowStatus::NewModified : RowStatus::New;
    return hasModifiedItems() ? RowStatus::DataModified : RowStatus::NotModified;
}

void StoreRow::setStatus(RowStatus status)
{
    switch (status) {
    case RowStatus::NotModified:
        m_new = false;
        clearChanges();
        break;
    case RowStatus::DataModified:
        m_new = false;
        for (int column = 0; column < columnCount(); ++column)
            setItemModified(column, true);
        break;
    case RowStatus::New:
        m_new = true;
        clearChanges();
        break;
    case RowStatus::NewModified:
        m_new = true;
        for (int column = 0; column < columnCount(); ++column)
            setItemModified(column, true);
        break;
    }
}

void StoreRow::markWritten(bool inserted, int identityColumn, const rt::Value& identityBefore)
{
    // A row written again before its first write was settled keeps what it was
    // before that first write: an insert stays an insert to take back.
    const bool wasInserted = m_pending && m_pending->inserted;
    // A copy, since replacing m_pending below frees the old mark it may come from.
    const rt::Value before = wasInserted ? m_pending->identityBefore : identityBefore;
    m_pending = std::make_unique<Pending>();
    m_pending->written = values();
    m_pending->inserted = inserted || wasInserted;
    m_pending->identityColumn = identityColumn;
    m_pending->identityBefore = before;
}

void StoreRow::confirmWritten()
{
    if (!m_pending)
        return;
    const std::vector<rt::Value> written = std::move(m_pending->written);
    m_pending.reset();
    m_new = false;
    clearChanges();
    for (int column = 0; column < columnCount(); ++column) {
        // An edit made after the write survives: 5 written and 7 held now gives original 5 and a
        // modified item. The original is assigned because changes() has just snapshotted the 7.
        if (!(cells()[column] == written[column])) {
            changes().original[column] = written[column];
            setItemModified(column, true);
        }
    }
}

void StoreRow::discardWritten()
{
    if (!m_pending)
        return;
    const int identity = m_pending->identityColumn;
    // Taken back only while the cell still holds the value written; an identity set to something
    // else since then stays.
    if (m_pending->inserted && identity >= 0 && cells()[identity] == m_pending->written[identity])
        cells()[identity] = m_pending->identityBefore;
    m_pending.reset();
}

std::unique_ptr<StoreRow> StoreRow::copyAsNew(quint64 id) const
{
    auto copy = make(id, values(), true);
    copy->setStatus(RowStatus::NewModified);
    return copy;
}

} // namespace rt::list
