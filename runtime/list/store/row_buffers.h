#pragma once

// Qt's headers first: moc reads this header and trips over <compare> read before them.
#include <QObject>

#include "row_status.h"
#include "store_row.h"
#include "list/def/list_definition.h"
#include "list/expr/expression.h"
#include "list/expr/sort_spec.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace rt::list {

// The rows of a data store, which stores sharing their data (ShareData) share:
// the primary, filter and delete buffers, the filter and the sort.
//
// Primary and filter rows stand in one order; the primary buffer is the part of
// it the filter lets through, so a row the filter brings back returns to its place,
// and a sort reorders the primary rows among the places they hold. Rows are
// numbered from 1 within their buffer, columns 0-based. Signals speak of primary
// rows, numbered from 1, and of columns numbered from 1, as the store's callers do.
class RowBuffers : public QObject {
    Q_OBJECT

public:
    RowBuffers() = default;

    int count(Buffer buffer) const;
    StoreRow* row(Buffer buffer, int row) const;            // null when out of range
    const std::vector<StoreRow*>& primary() const { return m_primary; }
    const std::vector<StoreRow*>& rowsOf(Buffer buffer) const;
    // Primary and filter rows in their one order.
    std::vector<StoreRow*> shownAndFiltered() const;
    // The 1-based primary row holding the row `id`, 0 when none does.
    int primaryRowOf(quint64 id) const;

    quint64 nextRowId() { return ++m_lastRowId; }
    // Changes with every change of a value, a row or the order.
    quint64 version() const { return m_version; }
    const quint64* versionPointer() const { return &m_version; }

    // Empties every buffer (Reset), or puts `rows` in place of all (Retrieve).
    void replaceAll(std::vector<std::unique_ptr<StoreRow>> rows);
    // Puts `row` into `buffer` before row `before` (past the end appends).
    void insert(Buffer buffer, int before, std::unique_ptr<StoreRow> row);
    // Puts `rows` in their order before row `before`, told to the views as one run.
    void insert(Buffer buffer, int before, std::vector<std::unique_ptr<StoreRow>> rows);
    std::unique_ptr<StoreRow> take(Buffer buffer, int row);
    // Sets an item (`column` 0-based) of a row; true when the value changed.
    bool setValue(Buffer buffer, int row, int column, const rt::Value& value);
    // Tells the views of a value changed without setValue: an identity read back.
    void touch(Buffer buffer, int row, int column);
    void touchAll();
    // A retrieval read the rows held, in their order: they stay, and nothing of them changed.
    void keepReadRows() { emit rowsReread(); }

    // Splits the rows of shownAndFiltered() by `keep` (true: primary), in their order.
    void applyFilter(const std::vector<bool>& keep);
    // `order` holds the 1-based primary rows in their new order.
    void reorderPrimary(const std::vector<int>& order);

    struct CompiledFilter {
        QString text;
        std::optional<rt::expr::Expression> expression;
        std::shared_ptr<const ListDefinition> definition;    // what it was compiled against
    };
    struct CompiledSort {
        QString text;
        std::optional<rt::expr::SortSpec> spec;
        std::shared_ptr<const ListDefinition> definition;
    };
    CompiledFilter filter;
    CompiledSort sort;

    // The mark an update left in the transaction, 0 when none is pending.
    quint64 pendingMark = 0;

signals:
    void rowsAboutToBeReset();
    void rowsReset();
    void rowsReread();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void valueChanged(int row, int column);

private:
    std::vector<StoreRow*>& listOf(Buffer buffer);
    // The place of `row` in the one order of primary and filter rows.
    size_t placeOf(const StoreRow* row) const;
    void rebuildViews();

    std::vector<std::unique_ptr<StoreRow>> m_rows;      // primary and filter rows in order
    std::vector<StoreRow*> m_primary;
    std::vector<StoreRow*> m_filtered;
    std::vector<std::unique_ptr<StoreRow>> m_deleted;
    std::vector<StoreRow*> m_deletedView;
    quint64 m_lastRowId = 0;
    quint64 m_version = 0;
};

} // namespace rt::list
