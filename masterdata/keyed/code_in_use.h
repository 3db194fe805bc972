#pragma once

namespace rt::list {
struct ListEventArgs;
}

namespace masterdata {

// The dberror handling of the lists and dialogs that keep codes: a refusal by a codes-in-use
// guard (database code 547) is told as "该代码已经在其它地方使用，不能更改或删除" instead of
// the database's own text. 1 when it told it (the engine then shows nothing), 0 otherwise.
long reportCodeInUse(const rt::list::ListEventArgs& error);

} // namespace masterdata
