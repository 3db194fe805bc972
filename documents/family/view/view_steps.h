#pragma once

#include "documents/family/window/last_line.h"

#include <QString>

namespace rt::list {
class ListControl;
}

namespace documents {

// What a view of a stored document does on its lists, whichever window shows them.

// Header, lines and cash part of a view, read-only for good; the header enabled all the same,
// so that its number reads in full and scrolls and its buttons act on the locked form.
void lockForReading(rt::list::ListControl& header, rt::list::ListControl& lines, rt::list::ListControl& cash);

// The partner button of a view's header: opens `picker` without a parameter and writes the
// partner it hands back (trimmed) into orderno of `row`, on screen only, then goes on to the
// warehouse. The view stores nothing and its print reads the stored partner, so no change is
// marked. A cancelled picker ("-1") or a row the header does not hold changes nothing.
void showPickedPartner(rt::list::ListControl& header, int row, const QString& picker);

} // namespace documents
