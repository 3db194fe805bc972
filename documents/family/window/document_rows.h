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

// Moves every cash row of the document `stored` to `number`, in the caller's transaction:
// a document renumbered at its save takes its cash rows with it.
bool moveCashRows(const QString& stored, const QString& number);

// Reads the cash rows of the document `number` into the cash part `cash`; a document without
// any gets one blank row to be typed into, one with its own rows no more.
void readCashPart(rt::list::ListStore& cash, const QString& number);

} // namespace documents
