#pragma once

#include "update_statement.h"

#include <optional>

namespace rt::list {

class ListDefinition;
class StoreRow;

// The statements that write one row to a definition's update table: a DELETE and
// an UPDATE find the row by the values its key columns had when it was read (so a
// key edited in the list updates the right row), an UPDATE sets only the updatable
// columns that changed, an INSERT sends every updatable column but the identity.
class UpdateSql {
public:
    explicit UpdateSql(const ListDefinition& definition) : m_definition(definition) {}

    UpdateStatement deleteRow(const StoreRow& row) const;
    // None when no updatable column changed.
    std::optional<UpdateStatement> updateRow(const StoreRow& row) const;
    UpdateStatement insertRow(const StoreRow& row) const;

private:
    void appendKeyCondition(const StoreRow& row, UpdateStatement& statement) const;

    const ListDefinition& m_definition;
};

} // namespace rt::list
