/*
 * Uses the text passed at opening to decide which tab comes first, and on closing makes drop-downs
 * in other open windows read their rows again.
 */
#include "w_brelundsz_sel.h"

#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/tab_control.h"

namespace masterdata {

w_brelundsz_sel::w_brelundsz_sel()
    : w_brelundsz(rt::WindowKind::Response)
{
}

long w_brelundsz_sel::open()
{
    common::centreOnScreen(*this);
    const QString ls_open = rt::message().stringParm;
    // Page positions count from 1 but tab indexes from 0: "dq" moves tabpage_3 to position 1,
    // which setCurrentIndex(0) below then selects.
    if (ls_open == u"hy")
        tab_1->movePage(QStringLiteral("tabpage_5"), 1);
    else if (ls_open == u"lb")
        tab_1->movePage(QStringLiteral("tabpage_4"), 1);
    else if (ls_open == u"dq")
        tab_1->movePage(QStringLiteral("tabpage_3"), 1);
    tab_1->setCurrentIndex(0);
    return 0;
}

long w_brelundsz_sel::close()
{
    for (const QString& dialog : {QStringLiteral("w_khxxlr"), QStringLiteral("w_khxxlr_sel")}) {
        rt::Window* partner = rt::findWindow(dialog);
        auto* form = partner ? partner->control<rt::list::ListControl>(QStringLiteral("dw_1")) : nullptr;
        // A dialog that is not open, or has no dw_1, is skipped, and the other one is still
        // refreshed.
        if (!form)
            continue;
        for (const QString& column : {QStringLiteral("hydm"), QStringLiteral("lbdm"), QStringLiteral("dqdm")}) {
            if (rt::list::ListInstance* child = form->getChild(column)) {
                // The connection is set first because retrieve() reads through it.
                child->setTransaction(&rt::sqlca());
                child->retrieve();
            }
        }
    }
    return 0;
}

} // namespace masterdata
