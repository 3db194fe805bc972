#pragma once

#include "list/store/row_status.h"

#include <QString>

namespace rt {
class Value;
}
namespace rt::list {
class ListStore;
}

namespace documents {

// The database steps a document window takes on its stored rows besides its lists' updates.

// Whether a row stands in the database as it was read, edited or not.
bool isStored(rt::list::RowStatus status);

// Whether a value counts as empty: null, or blanks only.
bool isBlank(const rt::Value& value);

// The operator's warehouse (uckdm) into the line `row` just added, where the operator has one
// (uckmc not empty); otherwise the line keeps its own.
void takeOperatorsWarehouse(rt::list::ListStore& lines, int row);

// Reads the header stored under `number` into `header` when it is a document of the list's own
// kind: of the kind ywdj.lx a new header of the list carries. A document of another kind is
// never shown, so never written over: the list is left empty and `otherKind` set. The rows
// read (0 or 1), below 0 when the read failed.
int retrieveOwnKind(rt::list::ListStore& header, const QString& number, bool* otherKind = nullptr);

// Moves every cash row of the document `stored` to `number`, in the caller's transaction:
// a document renumbered at its save takes its cash rows with it.
bool moveCashRows(const QString& stored, const QString& number);

// Reads the cash rows of the document `number` into the cash part `cash`; a document without
// any gets one blank row to be typed into, one with its own rows no more.
void readCashPart(rt::list::ListStore& cash, const QString& number);

} // namespace documents
