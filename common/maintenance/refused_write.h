#pragma once

namespace rt {
struct SqlStatus;
}
namespace rt::list {
class ListStore;
}

namespace common {

// A write that a window makes by statement for rows of a list (a cost written by its row's key
// alone) and the database refuses, told as the list tells a refusal of its own update, before
// the save's own message: the database-error box, in the words of the list's headings. A
// failure with a cause (another client, the file, the disk) has no box here: the save's
// message tells it on its next line (rt::saveFailedText), once.
void tellRefusalAsTheList(const rt::list::ListStore& rows, const rt::SqlStatus& failure);

} // namespace common
