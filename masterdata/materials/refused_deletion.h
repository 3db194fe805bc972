#pragma once

namespace rt::list {
class ListControl;
}

namespace masterdata {

// After a write the database refused: the row deleted last goes back to `row`, as stored, so
// that the next save does not send the deletion again while the other changes stay pending.
void showRefusedDeletionAgain(rt::list::ListControl& list, int row);

} // namespace masterdata
