#pragma once

#include "store_row.h"
#include "list/def/list_definition.h"
#include "list/expr/aggregate_cache.h"
#include "list/expr/eval_context.h"

#include <functional>
#include <vector>

namespace rt::list {

// What expressions see of a list's rows: the columns of the rows, the computed
// fields of the definition evaluated on them (they may read each other; the check
// refused cycles), and hooks the owner supplies for the current row, groups,
// describe() and the display of drop-down cells. Aggregates are cached until the
// owner's version changes.
class ListRowsContext : public rt::expr::EvalContext {
public:
    struct Hooks {
        std::function<int()> currentRow;
        std::function<std::optional<rt::expr::RowRange>(int level, int row)> groupRange;
        std::function<QString(const QString& request)> describe;
        std::function<QString(int row, int column)> lookupDisplay;
    };

    // `rows` and `version` are read at every call: the owner keeps them alive.
    ListRowsContext(const ListDefinition* definition, const std::vector<StoreRow*>* rows, const quint64* version);

    void setDefinition(const ListDefinition* definition) { m_definition = definition; }
    void setRows(const std::vector<StoreRow*>* rows, const quint64* version);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // Forgets cached aggregates: for a change the version does not count, as of the current row.
    void invalidate() const { m_cache.clear(); }

    int rowCount() const override { return int(m_rows->size()); }
    rt::Value value(int row, int column) const override;
    const rt::Value* storedValue(int row, int column) const override;
    const rt::expr::ColumnNames& columns() const override { return m_definition->names(); }
    int currentRow() const override;
    std::optional<rt::expr::RowRange> groupRange(int level, int row) const override;
    QString describe(const QString& request) const override;
    QString lookupDisplay(int row, int column) const override;
    const rt::expr::FunctionRegistry* functions() const override { return m_definition->functions; }
    rt::expr::AggregateCache* aggregateCache() const override;

    // The text a cell shows through its code table, or its value as text.
    static QString codeDisplay(const ListColumn& column, const rt::Value& value);

private:
    const ListDefinition* m_definition;
    const std::vector<StoreRow*>* m_rows;
    const quint64* m_version;
    Hooks m_hooks;
    mutable rt::expr::AggregateCache m_cache;
    mutable quint64 m_cachedVersion = ~quint64(0);
};

} // namespace rt::list
