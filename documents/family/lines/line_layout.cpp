#include "line_layout.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <vector>

namespace documents {

namespace {

using rt::list::Buffer;
using rt::list::ListStore;
using rt::list::RowStatus;

struct HeldRow {
    Buffer buffer;
    RowStatus status;
    std::vector<rt::Value> current;
    std::vector<rt::Value> original;
    std::vector<bool> modified;
};

struct HeldColumn {
    QString name;
    int from;  // 1-based column of the layout being left
};

std::vector<HeldRow> holdRows(const ListStore& store, Buffer buffer)
{
    const int count = buffer == Buffer::Primary ? store.rowCount()
                    : buffer == Buffer::Filter  ? store.filteredCount()
                                                : store.deletedCount();
    std::vector<HeldRow> held;
    held.reserve(count);
    for (int row = 1; row <= count; ++row) {
        HeldRow h{buffer, store.rowStatus(row, buffer), {}, {}, {}};
        for (int column = 1; column <= store.columnCount(); ++column) {
            h.current.push_back(store.item(row, column, buffer));
            h.original.push_back(store.item(row, column, buffer, true));
            h.modified.push_back(store.isItemModified(row, column, buffer));
        }
        held.push_back(std::move(h));
    }
    return held;
}

bool isStored(RowStatus status)
{
    return status == RowStatus::NotModified || status == RowStatus::DataModified;
}

// Puts one held row at the end of the primary buffer of `store`.
void restore(ListStore& store, const HeldRow& held, const std::vector<HeldColumn>& columns)
{
    const int row = store.insertRow(0);
    // Each value was held by the other layout in a column of this name and type: it is taken.
    if (isStored(held.status)) {
        // The database's values first, made the row's own, then the operator's changes on top.
        for (const HeldColumn& column : columns)
            (void)store.setItem(row, column.name, held.original[column.from - 1]);
        store.setRowStatus(row, RowStatus::NotModified);
        for (const HeldColumn& column : columns) {
            if (held.modified[column.from - 1])
                (void)store.setItem(row, column.name, held.current[column.from - 1]);
        }
        return;
    }
    for (const HeldColumn& column : columns)
        (void)store.setItem(row, column.name, held.current[column.from - 1]);
    if (store.rowStatus(row) != held.status)
        store.setRowStatus(row, held.status);
}

} // namespace

int switchLineLayout(rt::list::ListControl& lines, rt::list::DefinitionLibrary& library, const QString& name,
                     QString* error)
{
    if (lines.dataObject().compare(name, Qt::CaseInsensitive) == 0)
        return 0;
    QString reason;
    if (!library.definition(name, &reason)) {
        if (error)
            *error = reason;
        return -1;
    }
    lines.acceptTextOrRevert();

    std::vector<HeldRow> held;
    QStringList oldNames;
    QString filter;
    int currentRow = 0;
    QString currentColumn;
    if (ListStore* old = lines.store()) {
        for (Buffer buffer : {Buffer::Primary, Buffer::Filter, Buffer::Delete}) {
            std::vector<HeldRow> rows = holdRows(*old, buffer);
            held.insert(held.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        }
        for (const rt::list::ListColumn& column : old->definition().columns)
            oldNames.append(column.name);
        filter = old->filterText();
        currentRow = lines.getRow();
        currentColumn = lines.getColumnName();
    }
    rt::Transaction* transaction = lines.instance() ? lines.instance()->transaction() : nullptr;

    if (lines.setDataObject(library, name) < 0) {
        if (error)
            *error = lines.lastError();
        return -1;
    }
    lines.setTransaction(transaction);
    ListStore& store = *lines.store();

    std::vector<HeldColumn> columns;
    for (int from = 1; from <= oldNames.size(); ++from) {
        if (store.columnNumber(oldNames[from - 1]) > 0)
            columns.push_back({oldNames[from - 1], from});
    }
    // Shown rows first, in their order; the filtered ones after them go back behind the
    // filter, the deleted ones back into the delete buffer.
    for (const HeldRow& row : held) {
        if (row.buffer == Buffer::Primary) {
            restore(store, row, columns);
        }
    }
    for (const HeldRow& row : held) {
        if (row.buffer == Buffer::Filter)
            restore(store, row, columns);
    }
    if (!filter.isEmpty() && store.setFilter(filter) == 1)
        store.filter();
    for (const HeldRow& row : held) {
        if (row.buffer == Buffer::Delete) {
            restore(store, row, columns);
            store.deleteRow(store.rowCount());
        }
    }
    if (currentRow >= 1 && currentRow <= store.rowCount()) {
        // A refused text is told and keeps the cursor: nothing more to do here.
        (void)lines.setRow(currentRow);
        if (!currentColumn.isEmpty())
            (void)lines.setColumn(currentColumn);
    }
    return 1;
}

} // namespace documents
