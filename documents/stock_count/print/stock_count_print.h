#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::stock_count {

// 打印[&P] of a stock count or of its view: refused with "当前记录已修改,请先保存?" while
// `unsavedChanges()` says so (asked once the lists have taken a pending edit), otherwise
// the document preview of d_ckpd_print_new for the number of header row 1, with the
// company's texts and the handler. True when the preview was opened.
bool printStockCount(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                     const std::function<bool()>& unsavedChanges);

// 打印[&P] of an opening stock, the same on d_qckc_print_new.
bool printOpeningStock(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                       const std::function<bool()>& unsavedChanges);

} // namespace documents::stock_count
