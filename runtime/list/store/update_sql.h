#pragma once

#include "moved_value.h"
#include "update_statement.h"

#include <optional>

namespace rt::list {

class ListDefinition;
class StoreRow;

// The statements that write one row to a definition's update table: an UPDATE finds
// the row by the values its key columns and its changed updatable columns had when it
// was read, a DELETE by its key and every updatable column as read (so a key edited in
// the list updates the right row, and a row another program changed or deleted since
// is found nowhere), an UPDATE
// sets only the updatable columns that changed, an INSERT sends every updatable
// column but the identity. A value in `moved` is looked for as moved.
class UpdateSql {
public:
    explicit UpdateSql(const ListDefinition& definition, const MovedValues& moved = {})
        : m_definition(definition), m_moved(moved) {}

    UpdateStatement deleteRow(const StoreRow& row) const;
    // None when no updatable column changed.
    std::optional<UpdateStatement> updateRow(const StoreRow& row) const;
    UpdateStatement insertRow(const StoreRow& row) const;

private:
    // The key's values as read, and those of the changed updatable columns, or of every
    // updatable column when `everyColumn`.
    void appendRowCondition(const StoreRow& row, UpdateStatement& statement, bool everyColumn) const;
    // The value `column` holds in the database for a row read with `original`.
    const rt::Value& stored(int column, const rt::Value& original) const;

    const ListDefinition& m_definition;
    MovedValues m_moved;
};

} // namespace rt::list
