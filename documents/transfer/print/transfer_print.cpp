#include "transfer_print.h"

#include "documents/family/print/document_print.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::transfer {

bool printTransfer(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                   const std::function<bool()>& unsavedChanges)
{
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_ckdb_print"), [&] {
        const common::AppGlobals& g = common::globals();
        const rt::list::ListStore* header = dw_1.store();
        const QString handler = header && header->rowCount() > 0 ? header->item(1, u"jsr").toString() : QString();
        return PageTexts{g.ugsmc, {}, {}, g.ugsmc, g.ugsdz.trimmed() + g.ulxdh.trimmed(), {}, {}, handler};
    }, QStringLiteral("w_preview"));
}

} // namespace documents::transfer
