#pragma once

#include "row_range.h"
#include "value/value.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace rt::expr {

class AggregateCache;
class ColumnNames;
class FunctionRegistry;

// What an expression sees of the list it runs over. Rows are 1-based, as getrow()
// shows them; columns are 0-based indexes into columns(). The data store implements
// it over its primary buffer; a report renderer adds pages, groups and the crosstab.
class EvalContext {
public:
    virtual ~EvalContext() = default;

    virtual int rowCount() const = 0;
    virtual rt::Value value(int row, int column) const = 0;
    // The value of a stored column where the context holds it, read in place without a
    // copy; null where the value is made on reading (a computed field, a row out of range).
    virtual const rt::Value* storedValue(int /*row*/, int /*column*/) const { return nullptr; }
    // The names an expression compiled at run time (evaluate('…', row)) is bound to.
    virtual const ColumnNames& columns() const = 0;

    virtual int currentRow() const { return 0; }
    // The rows of group `level` (1 = outermost) that hold `row`; none without such a group.
    virtual std::optional<RowRange> groupRange(int level, int row) const;
    // The rows summed by "for crosstab" and crosstabsum(n) for the cell at `row`.
    virtual std::optional<RowRange> crosstabRange(int row) const;
    virtual rt::Value crosstabSum(int level, int row) const;
    // Outside rendering a list is one page.
    virtual int page(int row) const;
    virtual int pageCount() const { return 1; }
    // The answer of the list's Describe for describe('obj.prop'); "!" when there is none.
    virtual QString describe(const QString& request) const;
    // The text shown for a cell whose column has a code table or a drop-down child.
    virtual QString lookupDisplay(int row, int column) const;
    virtual const FunctionRegistry* functions() const { return nullptr; }
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }
    virtual AggregateCache* aggregateCache() const { return nullptr; }
};

} // namespace rt::expr
