#pragma once

#include "db_error.h"
#include "moved_value.h"
#include "update_statement.h"

#include <functional>

namespace rt {
class Transaction;
}

namespace rt::list {

class ListDefinition;
class RowBuffers;

// Writes the changes of a store's rows to the definition's update table, and
// settles what an earlier update left pending.
//
// One update deletes the rows of the delete buffer by key, then, in the order of
// the primary and filter rows, inserts the NewModified rows (reading an identity
// back into the row) and updates the changed columns of the DataModified ones. A
// statement that fails, or an UPDATE or DELETE that finds no row (rowChanged), stops it: it
// reports the failure and leaves every status as it was, with the identities it
// read back taken back; the caller rolls back. Nothing is committed here. A
// successful update marks what it wrote as pending (UpdateMark); statuses change
// only when that is settled.
class StoreUpdater {
public:
    using StatementObserver = std::function<void(const UpdateStatement&)>;

    StoreUpdater(const ListDefinition& definition, RowBuffers& rows, rt::Transaction& transaction,
                 MovedValues moved = {})
        : m_definition(definition), m_rows(rows), m_transaction(transaction), m_moved(std::move(moved)) {}

    void setObserver(const StatementObserver* observer) { m_observer = observer; }

    // 1, or -1 with the failure in `error`.
    int run(DbError* error);

    // What an earlier update left pending: confirmed when its mark still stands
    // (the rows are in the database or in the open transaction), discarded when a
    // ROLLBACK took it away.
    static void settle(RowBuffers& rows, rt::Transaction& transaction);
    // The caller's COMMIT succeeded.
    static void confirm(RowBuffers& rows);
    // The caller rolled back.
    static void discard(RowBuffers& rows);

private:
    bool execute(const UpdateStatement& statement, Buffer buffer, int row, DbError* error);

    const ListDefinition& m_definition;
    RowBuffers& m_rows;
    rt::Transaction& m_transaction;
    MovedValues m_moved;
    const StatementObserver* m_observer = nullptr;
};

} // namespace rt::list
