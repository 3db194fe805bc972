#pragma once

namespace rt::list {
class ListControl;
}

namespace masterdata {

// The question a list window asks when it closes: after accepting a pending edit, and only
// while the list holds changed, new or deleted rows, "数据已修改,现在是否保存?" (title "提示:",
// OK and Cancel). True when the operator answered OK.
bool askToSaveChanges(rt::list::ListControl& list);

} // namespace masterdata
