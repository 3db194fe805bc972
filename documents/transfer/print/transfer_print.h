#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::transfer {

// 打印[&P] of a transfer: refused while `unsavedChanges()` says so, otherwise the common
// preview of d_ckdb_print for the number of header row 1, the company name on its top line
// and right of the total, the handler at the foot. True when the preview was opened.
bool printTransfer(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                   const std::function<bool()>& unsavedChanges);

} // namespace documents::transfer
