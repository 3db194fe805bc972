/*
 * Opens the shared partner form for adding or changing and decides what follows a save. open keeps
 * the request's lx, because cb_1_clicked needs it later: a change closes the dialog with the
 * result, while an addition refreshes the partner list and starts another row. The form, its
 * checks and the save itself come from PartnerEntryDialog.
 */
#include "w_khxxlr.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

namespace masterdata {

namespace {

const common::RecordKey kPartnerKey{common::RecordKey::Field::Bh, QStringLiteral("orderno")};

} // namespace

w_khxxlr::w_khxxlr()
    : PartnerEntryDialog({"保存[&C]", "cb_4", "cb_5", "cb_3"})
{
    // The base constructor has created these buttons under the names passed to it, so they are
    // looked up here, not built.
    cb_3 = control<rt::widgets::CommandButton>(QStringLiteral("cb_3"));
    cb_4 = control<rt::widgets::CommandButton>(QStringLiteral("cb_4"));
    cb_5 = control<rt::widgets::CommandButton>(QStringLiteral("cb_5"));
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
}

long w_khxxlr::open()
{
    common::centreOnScreen(*this);
    const st_appstyle request = common::openingRequest();
    lx = request.lx;
    dw_1->setTransaction(&rt::sqlca());
    if (lx == 1) {
        setTitle(QStringLiteral("增加记录"));
        addPartnerRow();
    } else if (lx == 2) {
        setTitle(QStringLiteral("修改记录"));
        dw_1->store()->retrieve({request.bh});
        dw_1->setFocus();
    }
    return 0;
}

void w_khxxlr::cb_1_clicked()
{
    st_return saved;
    // A save that did not go through leaves the form open as it stands.
    if (!wf_save(saved))
        return;
    if (lx != 1) {
        closeWith(saved);
        return;
    }
    showSavedInPartnerList(saved);
    addPartnerRow();
}

void w_khxxlr::showSavedInPartnerList(const st_return& saved)
{
    rt::Window* list = rt::findWindow(QStringLiteral("w_khxx"));
    // The dialog can run without the partner list behind it; then there is nothing to refresh and
    // the saved partner stands.
    auto* grid = list ? list->control<rt::list::ListControl>(QStringLiteral("dw_khxx")) : nullptr;
    if (!grid || !grid->store())
        return;
    // Re-read first: the new partner is not among the rows until then, and could not be scrolled
    // to.
    grid->store()->retrieve();
    st_return found = saved;
    found.bh = saved.bh.trimmed();
    common::scrollToReturnedRow(*grid, found, kPartnerKey);
}

} // namespace masterdata
