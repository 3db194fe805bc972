#pragma once

#include <QString>

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::purchase {

// Prints the purchase receipt that dw_1 (header, d_ysd), dw_2 (lines) and dw_3 (payment part,
// d_jhfk) show, on the layout d_jhd_print_new titled with the company's name: refused with
// "当前记录已修改,请先保存?" while `unsavedChanges()` is true (asked once the lists have taken
// a pending edit), otherwise the preview `previewClass` opens. True when it was opened.
bool printReceipt(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges, const QString& previewClass);

} // namespace documents::purchase
