/*
 * Passes the three lists of a stock-in to the family's print routine, with a callback that builds
 * the page texts from the header and payment lists.
 */
#include "stock_in_print.h"

#include "documents/family/print/document_print.h"

#include "list/views/list_control.h"

namespace documents::stock_in {

bool printStockIn(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges)
{
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_cprkd_print_new"),
                         [&] { return companyPageTexts(dw_1, &dw_3); });
}

} // namespace documents::stock_in
