#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::exchange {

// 打印[&P] of an exchange: the header, the old-handset lines and the receipt part take a value
// still being typed; while `unsavedChanges()` says so the print is refused with
// "当前记录已修改,请先保存?". Otherwise w_preview shows the header form's row in d_xshj_print,
// titled with the company's name and "[销售换机]". True when the preview was opened.
bool printExchange(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                   const std::function<bool()>& unsavedChanges);

} // namespace documents::exchange
