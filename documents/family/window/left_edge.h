#pragma once

namespace rt::list {
class ListControl;
}

namespace documents {

// The lines read again (a new document, a load, a save's read-back, the re-open after a
// delete) show their left edge, as a window just opened does: the sideways scroll of one
// document is not carried to the next.
void showLeftEdge(rt::list::ListControl& lines);

} // namespace documents
