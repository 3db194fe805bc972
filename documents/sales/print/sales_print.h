#pragma once

#include "documents/family/print/document_print.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::sales {

// The prints of a sales document, each a layout and the source of its second page text.
enum class SalesPrint {
    WithSerials,       // w_xsd cb_7 "打印[&P]": a line per document line, text[2] the receipt account
    PerProduct,        // w_xsd cb_16 "打印(无串号)": a line per product, text[2] the document's notes
    ViewWithSerials,   // w_xsd_v cb_7 "打印[&P]": the first layout, text[2] the document's notes
};

// Prints the sales document that dw_1 (header, d_xsd), dw_2 (lines) and dw_3 (receipt
// part, d_xssk) show: refused with "当前记录已修改,请先保存?" while `unsavedChanges()` is
// true (asked once the lists have taken a pending edit), otherwise the document preview opens
// with the company's title, footer lines and address and the document's handler. True when
// the preview was opened.
bool printSale(SalesPrint print, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
               rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges);

} // namespace documents::sales
