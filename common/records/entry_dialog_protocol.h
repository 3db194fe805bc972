#pragma once

#include "entry_dialog_pairs.h"
#include "record_key.h"
#include "st_appstyle.h"
#include "st_return.h"

#include <QString>

#include <optional>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
class ListInstance;
class ListStore;
}

namespace common {

// How a list window and its entry dialog work together:
//
//   list:   const EntryDialogPair& pair = *common::entryDialogPairOf("w_ck");
//           auto request = common::modifyRequest(dw_1, pair.key);     // or addRequest()
//           if (!request) return;                                     // "无记录可修改!" shown
//           const st_return back = common::openEntryDialog(pair.dialog, *request);
//           common::showEntryDialogOutcome(dw_1, pair, *request, back);
//   dialog: const st_appstyle request = common::startEntryDialog(*this, dw_1, key);   // in open
//           ... rt::closeWithReturn(this, std::any(result));

st_appstyle addRequest();

// The modify request for the list's current row. An empty list shows "无记录可修改!" titled
// "提示框" and gives none.
std::optional<st_appstyle> modifyRequest(const rt::list::ListControl& list, const RecordKey& key);

// Opens the entry dialog with the request and waits for it. A dialog that hands back no
// st_return counts as closed without saving: lx 4 and no key.
st_return openEntryDialog(const QString& dialog, const st_appstyle& request);

// The request the dialog was opened with; a fresh record (lx 0) when it was opened without one.
st_appstyle openingRequest();

// An st_return with lx 4 and the id held in `idColumn` of the current row of `form` (0 when
// the form holds no row), and the close of `dialog` handing it back: how an entry or view
// dialog's 退出 ends.
st_return currentRowReturn(const rt::list::ListControl& form, QStringView idColumn);
void closeHandingCurrentRowBack(rt::Window& dialog, const rt::list::ListControl& form, QStringView idColumn);

// Whether a dialog looks up the record of a modify request by the key as received or with
// its leading and trailing blanks removed.
enum class ReceivedKey { AsReceived, Trimmed };

// The dialog's opening for the request it was opened with, which it returns: adding (lx 1)
// titles it "增加记录" and puts the focus in a new empty row; modifying (lx 2) titles it
// "修改记录" and retrieves the one record the key names.
st_appstyle startEntryDialog(rt::Window& dialog, rt::list::ListControl& list, const RecordKey& key,
                             ReceivedKey received = ReceivedKey::AsReceived);

// Retrieves the one record a modify request names: the list's own SELECT narrowed by its key
// column equal to the key, which is bound as a value and never becomes SQL text. The rows
// retrieved, or -1 (reason in the list's lastError()) when the column is unknown or the
// retrieval fails.
int retrieveRequestedRecord(rt::list::ListInstance& list, const st_appstyle& request, const RecordKey& key);

// The first row of the store whose key column equals the returned key; 0 when there is none,
// -1 when the column is unknown. The key enters the find expression as a quoted literal.
int findReturnedRow(const rt::list::ListStore& store, const st_return& returned, const RecordKey& key);

// Finds the row as findReturnedRow does and scrolls the list to it; the row, 0 when none.
int scrollToReturnedRow(rt::list::ListControl& list, const st_return& returned, const RecordKey& key);

// What the list does when its entry dialog has closed: after a modification it reads its
// rows again (unless the pair keeps its rows when the dialog saved nothing) and scrolls to
// the returned key; after an addition it reads them again (unless
// the pair keeps its rows when the dialog saved nothing) and scrolls to the returned code or
// to the last row. The row scrolled to, 0 when none, -1 when the rows could not be read.
int showEntryDialogOutcome(rt::list::ListControl& list, const EntryDialogPair& pair, const st_appstyle& request,
                           const st_return& returned);

} // namespace common
