#include "transfer_print.h"

#include "documents/family/print/document_print.h"

#include "list/views/list_control.h"

namespace documents::transfer {

namespace {

constexpr qint16 kTransferPrint = -3333;

} // namespace

bool printTransfer(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                   const std::function<bool()>& unsavedChanges)
{
    // The transfer's own preview mode: the eight texts into the layout, the lines as they run.
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_ckdb_print"),
                         [&] { return companyPageTexts(dw_1, &dw_3); }, QStringLiteral("w_preview"), kTransferPrint);
}

} // namespace documents::transfer
