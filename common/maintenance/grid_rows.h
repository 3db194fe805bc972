#pragma once

namespace rt {
class Transaction;
}
namespace rt::list {
class ListStore;
}

namespace common {

// Whether `row` was read from the database (changed or not), as against added in the list.
bool isStoredRow(const rt::list::ListStore& store, int row);

// The modify right for a change of `row`: a row added in the list needs none, a stored one
// uxgqx "1" (otherwise the operator is told, see mayChangeStoredRows).
bool mayChangeRow(const rt::list::ListStore& store, int row, bool deleting);

// Whether the list's changes would change or delete rows already stored.
bool changesStoredRows(const rt::list::ListStore& store);

// Whether values were typed into rows already stored (deletions left aside).
bool modifiesStoredRows(const rt::list::ListStore& store);

// Whether the list holds rows to write: changed, new and typed into, or deleted.
bool hasRowsToWrite(const rt::list::ListStore& store);

// Writes the list's changes and commits. A refusal is rolled back, the database's reason
// kept in errtext, and the rows stay as the operator left them, to be written again.
bool writeAndCommit(rt::list::ListStore& store, rt::Transaction& transaction);

} // namespace common
