/*
 * Settles what is still being typed in the three lists, asks whether the exchange has unsaved
 * changes, and only without any hands a filled preview structure to w_preview.
 */
#include "exchange_print.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"
#include "documents/family/window/document_messages.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

#include <any>

namespace documents::exchange {

bool printExchange(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                   const std::function<bool()>& unsavedChanges)
{
    // This must come before unsavedChanges() is asked: accepting a pending entry can itself mark
    // the exchange changed, and asking first would miss that edit.
    dw_1.acceptTextOrRevert();
    dw_2.acceptTextOrRevert();
    dw_3.acceptTextOrRevert();
    if (unsavedChanges()) {
        notice(QStringLiteral("当前记录已修改,请先保存?"));
        return false;
    }
    common::st_preview preview;
    preview.bz = 1;
    preview.s_dataname = QStringLiteral("d_xshj_print");
    preview.d_dataname = dw_1.instance();
    preview.text[1] = common::globals().ugsmc + QStringLiteral("[销售换机]");
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
    return true;
}

} // namespace documents::exchange
