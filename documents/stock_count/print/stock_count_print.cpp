/*
 * Prints a stock count or an opening stock by one shared path, printOn, the two differing in their
 * layout name alone.
 */
#include "stock_count_print.h"

#include "documents/family/print/document_print.h"

#include "list/views/list_control.h"

namespace documents::stock_count {

namespace {

bool printOn(const QString& layout, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
             rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges)
{
    // The company's texts are passed as a callable and so are read when printDocument asks for
    // them, not before the call. The result is handed back unchanged.
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, layout,
                         [&] { return companyPageTexts(dw_1, &dw_3); });
}

} // namespace

bool printStockCount(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                     const std::function<bool()>& unsavedChanges)
{
    return printOn(QStringLiteral("d_ckpd_print_new"), dw_1, dw_2, dw_3, unsavedChanges);
}

bool printOpeningStock(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                       const std::function<bool()>& unsavedChanges)
{
    return printOn(QStringLiteral("d_qckc_print_new"), dw_1, dw_2, dw_3, unsavedChanges);
}

} // namespace documents::stock_count
