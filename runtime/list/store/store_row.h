#pragma once

#include "row_status.h"
#include "value/value.h"

#include <QtGlobal>

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace rt::list {

// One row of a data store: its current values and, once something changed, the
// values the database holds (the original ones) with a modified flag per item.
//
// An update that wrote the row leaves a pending mark with the values it wrote.
// The mark is confirmed once the caller's COMMIT is known to have succeeded (the
// written values become the original ones, the row stops being new) or discarded
// after a ROLLBACK (an identity read back is taken back), so a rolled-back save
// writes the same again.
//
// The values are held in the same allocation as the row, right after it: a store
// holds a row per retrieved line, and one allocation less per row is a good part of
// what a row costs.
class StoreRow {
public:
    static std::unique_ptr<StoreRow> make(quint64 id, std::vector<rt::Value> values, bool isNew);
    // A row whose values `valueOf(column)` gives, each built where the row holds it: a
    // retrieval makes its rows this way, with no null to replace nor value to move.
    template <class ValueOf>
    static std::unique_ptr<StoreRow> make(quint64 id, int columnCount, bool isNew, ValueOf&& valueOf)
    {
        std::unique_ptr<StoreRow> row(allocate(id, columnCount, isNew));
        rt::Value* cells = row->cells();
        for (; row->m_columnCount < columnCount; ++row->m_columnCount)
            new (cells + row->m_columnCount) rt::Value(valueOf(row->m_columnCount));
        return row;
    }
    ~StoreRow();
    StoreRow(const StoreRow&) = delete;
    StoreRow& operator=(const StoreRow&) = delete;
    // What make() allocated, freed as one block.
    static void operator delete(void* row) { ::operator delete(row); }

    quint64 id() const { return m_id; }
    int columnCount() const { return m_columnCount; }
    const rt::Value& value(int column) const { return cells()[column]; }
    std::vector<rt::Value> values() const { return std::vector<rt::Value>(cells(), cells() + m_columnCount); }
    // The value the database holds, as last read or confirmed.
    const rt::Value& original(int column) const;

    // A change by an edit or SetItem: the item becomes modified unless the value
    // is the one it holds. False when nothing changed.
    bool set(int column, const rt::Value& value);
    // A value that is no change of the row: an identity read back, a value undone.
    void assign(int column, const rt::Value& value) { cells()[column] = value; }
    void assign(int column, rt::Value&& value) { cells()[column] = std::move(value); }

    bool isNew() const { return m_new; }
    // Held as the database gave it: not new, nothing changed nor written since.
    bool isAsRead() const { return !m_new && !m_changes && !m_pending; }
    bool isModified(int column) const;
    bool hasModifiedItems() const { return m_changes && m_changes->modifiedCount > 0; }
    RowStatus status() const;
    // As SetItemStatus: NotModified makes the current values the original ones,
    // DataModified flags every item, New and NewModified make the row new.
    void setStatus(RowStatus status);
    void setItemModified(int column, bool modified);

    // What an update wrote.
    void markWritten(bool inserted, int identityColumn, const rt::Value& identityBefore);
    bool isPending() const { return m_pending != nullptr; }
    bool isPendingInsert() const { return m_pending && m_pending->inserted; }
    // The COMMIT succeeded: the written values are the database's.
    void confirmWritten();
    // The write was rolled back: an identity read back is no longer the row's.
    void discardWritten();

    Buffer buffer() const { return m_buffer; }
    void setBuffer(Buffer buffer) { m_buffer = buffer; }

    // A copy for another store, which inserts it: NewModified with every item flagged.
    std::unique_ptr<StoreRow> copyAsNew(quint64 id) const;

private:
    struct Changes {
        std::vector<rt::Value> original;
        std::vector<bool> modified;
        int modifiedCount = 0;
    };
    struct Pending {
        std::vector<rt::Value> written;
        bool inserted = false;
        int identityColumn = -1;
        rt::Value identityBefore;
    };

    StoreRow(quint64 id, int columnCount, bool isNew);
    // A row of no values yet, in a block with room for `columnCount` of them.
    static StoreRow* allocate(quint64 id, int columnCount, bool isNew);
    rt::Value* cells() { return reinterpret_cast<rt::Value*>(this + 1); }
    const rt::Value* cells() const { return reinterpret_cast<const rt::Value*>(this + 1); }

    Changes& changes();
    void clearChanges() { m_changes.reset(); }

    quint64 m_id;
    std::unique_ptr<Changes> m_changes;
    std::unique_ptr<Pending> m_pending;
    int m_columnCount;
    bool m_new;
    Buffer m_buffer = Buffer::Primary;
};

static_assert(sizeof(StoreRow) % alignof(rt::Value) == 0, "the values follow the row");

} // namespace rt::list
