#pragma once

namespace rt::list {

// The status of a row as the update sees it. A New row that nobody touched is
// never written; a NewModified row is inserted, a DataModified row updated.
enum class RowStatus { NotModified, DataModified, New, NewModified };

// Where a row is: shown (Primary), held back by the filter, or deleted and waiting
// for the update to delete it in the database. Counts, sums and expressions see the
// primary buffer only.
enum class Buffer { Primary, Filter, Delete };

} // namespace rt::list
