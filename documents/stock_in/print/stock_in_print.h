#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::stock_in {

// 打印[&P] of a stock-in: refused while `unsavedChanges()` says so, otherwise the document
// preview of d_cprkd_print_new for the number of header row 1, with the company name, the
// payment row's account and amount, the company's address and telephone, tax number, bank
// and account, and the handler as its texts. True when the preview was opened.
bool printStockIn(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges);

} // namespace documents::stock_in
