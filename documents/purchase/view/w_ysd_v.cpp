#include "w_ysd_v.h"

#include "purchase_view_member.h"

#include "documents/family/view/view_steps.h"
#include "documents/purchase/print/purchase_print.h"
#include "documents/purchase/window/purchase_query.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::purchase {

w_ysd_v::w_ysd_v(const rt::Clock& clock)
    : DocumentWindow(purchaseViewMember(), clock)
{
    on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] {
        const rt::list::ListEventArgs& args = dw_1->eventArgs();
        if_changed = true;
        // The payment row carries the number too; a typed number is taken as typed.
        if (args.objectName == u"djhm")
            if_xjchanged = true;
        return 0L;
    });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] { return headerButtonClicked(); });
    on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] {
        if_changed = true;
        return 0L;
    });
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0L; });
    on(QStringLiteral("dw_3"), QStringLiteral("itemchanged"), [this] {
        if_xjchanged = true;
        return 0L;
    });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] {
        printReceipt(*dw_1, *dw_2, *dw_3, unsavedChanges(), QStringLiteral("w_preview"));
    });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { openPurchaseQuery(); });
    disableAllButPrintAndExit();
}

long w_ysd_v::open()
{
    const long opened = openFromNumberLocked(QDateTime(common::globals().unyr, QTime(0, 0)));
    // The payment row is numbered on the working day, whatever the receipt's own date.
    ld_rq = common::globals().unyr;
    // Locked for reading rather than disabled: the header's buttons act on the locked form.
    dw_1->setEnabled(true);
    for (rt::list::ListControl* list : {dw_1, static_cast<rt::list::ListControl*>(dw_2), dw_3})
        list->setReadOnly(true);
    followLastLine(*dw_2);
    return opened;
}

void w_ysd_v::documentLoaded(const QString&)
{
    followLastLine(*dw_2);
}

long w_ysd_v::headerButtonClicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"b_1")
        showPickedPartner(*dw_1, int(args.row), QStringLiteral("w_sel_khxx"));
    else if (args.objectName == u"b_dh")
        triggerEvent(QStringLiteral("cb_9"), QStringLiteral("clicked"));
    return 0;
}

} // namespace documents::purchase
