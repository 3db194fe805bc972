/*
 * Hands the receipt's three lists, the unsaved-changes test and the preview class to the family's
 * common print routine.
 */
#include "purchase_print.h"

#include "documents/family/print/document_print.h"

#include "list/views/list_control.h"

namespace documents::purchase {

bool printReceipt(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges, const QString& previewClass)
{
    // The page texts come from a callback that refers to the header and payment lists.
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_jhd_print_new"),
                         [&] { return companyPageTexts(dw_1, &dw_3); }, previewClass);
}

} // namespace documents::purchase
