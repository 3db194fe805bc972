#pragma once

#include "documents/family/print/document_print.h"

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::material_issue {

// The page texts of 材料领用单 from the material issue that dw_1 (header, d_lyd) and dw_3
// (receipt part, d_xssk) show: the company name, the receipt row's account and amount, the
// company name again, its address and telephone, its tax number, its bank and account, and
// the recipient jsr. A value without a value (a null company field, a list without a row 1)
// gives a text without a value, and so does a joined pair when either part has none: the
// layout then keeps its own text in that place.
PageTexts materialIssuePageTexts(const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3);

// 打印[&P] of the material issue and of its view: refused while `unsavedChanges()` says so,
// otherwise the document preview of d_lyd_print_new for the number of header row 1. True
// when the preview was opened.
bool printMaterialIssue(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                        const std::function<bool()>& unsavedChanges);

} // namespace documents::material_issue
