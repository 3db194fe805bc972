#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::returns {

enum class ReturnPrint {
    SalesReturn,     // w_xsd_th: d_xsd_print_new_yx_yb_th, titled company + "销售退货"
    PurchaseReturn,  // w_jh_th: d_jhd_print_new_th, titled company + "退货单"
};

// Prints the return that dw_1 (header), dw_2 (lines) and dw_3 (refund part) show: refused with
// "当前记录已修改,请先保存?" while `unsavedChanges()` is true, otherwise the document preview
// opens on the return's layout with the refund row's account and amount, the footer lines,
// the company's address and the handler. True when the preview was opened.
bool printReturn(ReturnPrint print, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
                 rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges);

} // namespace documents::returns
