#pragma once

#include "record_key.h"

#include <QString>

namespace common {

// A list window, the entry dialog it opens, the key they pass, and how the list shows the
// outcome of an addition: found again by the returned code, or the last row; and whether a
// dialog closed without saving (lx 4) after an addition, or after a modification, leaves
// the list unread (so what was typed into the list stays).
struct EntryDialogPair {
    QString list;
    QString dialog;
    RecordKey key;
    bool findsAddedRowByKey = false;
    bool keepsRowsWhenAddIsCancelled = false;
    bool keepsRowsWhenModifyIsCancelled = false;
};

// The pair of a list window ("w_ck"), matched without regard to case; null for a window
// that is not one of the family.
const EntryDialogPair* entryDialogPairOf(const QString& listWindow);

} // namespace common
