#pragma once

#include <QString>

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents {

// The serial test a save runs before it writes anything (wf_checkch): the serials of `lines` are
// copied into the work list `scratch` (any list with the column ywdjmx_wb1) and sorted there, so
// the operator's list keeps its order. Every serial that stands on the next line too is reported ("手机串号:[…]有重复，请检查！");
// in a new document every serial already on a stored sales line draws a warning that does not
// stop the save. Lines without serial (empty or blanks only) are skipped. 1 when no serial
// repeats, -1 when one does.
int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument);

// The same test with the member's own look at a new document's serials: `storedSerialPasses`
// is asked for every serial of a new document (it tells the operator what it finds) and
// stops the test at once, with -1, when it says no.
int checkSerials(rt::list::ListControl& lines, rt::list::ListControl& scratch, bool newDocument,
                 const std::function<bool(const QString& serial)>& storedSerialPasses);

} // namespace documents
