/*
 * Shows and prints one partner's delivery list on the statement console. Unlike the settlement
 * windows it retrieves straight into the visible list, with no work list between, then writes
 * title, partner and user name into the list's text objects. Printing hands the same list to the
 * preview window with those three texts again.
 */
#include "w_xhqd.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <any>

namespace reports {

namespace {

const QString kTitle = QStringLiteral("销     货     清      单");

} // namespace

// The empty picker parameter is the same state pickAnyPartner produces.
w_xhqd::w_xhqd(const rt::Clock& clock)
    : StatementConsole(QStringLiteral("销货清单"), QStringLiteral("d_xhqd"), QString(), clock)
{
    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_3", "clicked", [this] { printList(); });
}

void w_xhqd::retrieve()
{
    showNotice();
    // The notice is opened before this check, so a refusal must close it as well.
    if (!partnerChosen()) {
        closeNotice();
        return;
    }
    dw_cx_qd->store()->retrieve({rt::Value(QDateTime(em_1->date(), QTime(0, 0))),
                                 rt::Value(QDateTime(em_2->date(), QTime(0, 0))), rt::Value(ddlb_1->text())});
    if (rt::list::ListInstance* shown = dw_cx_qd->instance()) {
        shown->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(kTitle));
        shown->setObjectProperty(QStringLiteral("t_3"), QStringLiteral("text"), rt::Value(ddlb_1->text()));
        shown->setObjectProperty(QStringLiteral("t_2"), QStringLiteral("text"), rt::Value(common::globals().uname));
    }
    closeNotice();
}

void w_xhqd::printList()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_xhqd");
    preview.d_dataname = dw_cx_qd->instance();
    preview.bz = 3;
    // Texts 1 to 3 follow the numbering of t_1 to t_3 on screen: title, user, partner.
    preview.text[1] = kTitle;
    preview.text[2] = common::globals().uname;
    preview.text[3] = ddlb_1->text();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace reports
