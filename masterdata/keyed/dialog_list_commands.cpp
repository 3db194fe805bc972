/*
 * Add and modify are a round trip: a request is built, the entry dialog opens with it, and what it
 * returns goes through showOutcome back to the list. Deletion needs no dialog: deleteCurrentRow
 * removes the row from the list's store, and saveDeletions writes that to the database over the
 * shared sqlca connection.
 */
#include "dialog_list_commands.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/log/f_log.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

#include <any>

namespace masterdata {

namespace {

void showOutcome(rt::list::ListControl& list, const common::EntryDialogPair& pair, const st_appstyle& request,
                 st_return back, const DialogHandOver& handOver)
{
    // `back` is this function's own copy; trimming turns "A01 " into "A01" before the list looks
    // for it.
    if (handOver.trimsReturnedCode)
        back.bh = back.bh.trimmed();
    common::showEntryDialogOutcome(list, pair, request, back);
}

// True at once unless the list asks the right at this very point, so modifyThroughDialog can call
// it twice and the right is checked at most once.
bool mayModify(const DialogHandOver& handOver, DialogHandOver::ModifyRight askedHere)
{
    return handOver.modifyRight != askedHere || common::mayChangeStoredRows(common::StoredRowChange::Modify);
}

} // namespace

void addThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair, const DialogHandOver& handOver)
{
    const st_appstyle request = common::addRequest();
    showOutcome(list, pair, request, common::openEntryDialog(pair.dialog, request), handOver);
}

void modifyThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair,
                         const DialogHandOver& handOver)
{
    using Right = DialogHandOver::ModifyRight;
    if (!mayModify(handOver, Right::First))
        return;
    std::optional<st_appstyle> request = common::modifyRequest(list, pair.key);
    // The request is tested first, so a list set to OnTheRow checks no right when there is no row
    // to modify.
    if (!request || !mayModify(handOver, Right::OnTheRow))
        return;
    if (handOver.completeModifyRequest)
        handOver.completeModifyRequest(*request, list.getRow());
    const st_return back = common::openEntryDialog(pair.dialog, *request);
    // lx 4 means the dialog was left without saving; returning here skips the re-read.
    if (back.lx == 4 && !handOver.rereadWhenLeft)
        return;
    showOutcome(list, pair, *request, back, handOver);
}

void deleteCurrentRow(rt::list::ListControl& list, const QString& job, const QString& questionTitle,
                      const QString& outcomeTitle, rt::MessageIcon refusalIcon)
{
    // Every list that deletes as the partner list does asks the delete right, the supplier file
    // and the contract and service lists too: the rights tree offers it, and without the check an
    // operator it is taken from could still delete stored rows.
    if (!common::mayChangeStoredRows(common::StoredRowChange::Delete, refusalIcon))
        return;
    if (rt::messageBox(questionTitle, QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    const int row = list.getRow();
    if (row >= 1 && row <= list.store()->rowCount())
        list.store()->deleteRow(row);
    saveDeletions(list, job, outcomeTitle);
}

bool saveDeletions(rt::list::ListControl& list, const QString& job, const QString& outcomeTitle)
{
    rt::Transaction& sqlca = rt::sqlca();
    rt::list::ListStore& store = *list.store();
    const QString& operatorName = common::globals().uname;
    // The commit is tried only after update() returned 1, and the pending changes are cleared only
    // once it succeeded; a failure of either takes the path below.
    if (store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        rt::messageBox(outcomeTitle, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, operatorName, job + QStringLiteral("成功"));
        return true;
    }
    // Kept before the rollback, since the log text below ends with globals().errtext.
    common::keepErrtext(store.lastDbError().sqlErrText);
    // Rolled back before the message box, so no transaction stays open while the operator reads
    // it.
    sqlca.rollback();
    store.discardUpdate();
    rt::messageBox(outcomeTitle, QStringLiteral("存盘失败!"));
    common::f_log(sqlca, operatorName, job + QStringLiteral("失败") + common::globals().errtext);
    // Read again so that a row whose deletion the database refused shows again as it stands,
    // rather than staying out of view as if deleted.
    store.retrieve();
    return false;
}

void openFilterDialog(rt::list::ListControl& list)
{
    rt::list::ListStore& rows = *list.store();
    rows.setFilter(QString());
    rows.filter();
    // The dialog receives a pointer to the list itself, so the list must outlive its use there.
    rt::openWithParm(QStringLiteral("w_filter"), std::any(&list));
}

} // namespace masterdata
