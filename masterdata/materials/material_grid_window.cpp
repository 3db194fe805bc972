/*
 * Runs the editing of one code table: a grid with four buttons, shaped by the look the window
 * keeps in m_look. The constructor builds the controls and binds their events, and open then ties
 * the grid to the shared sqlca transaction and retrieves it. Saving, deleting and closing all
 * reach the database through write, which updates and commits in one step. deleteSaves decides
 * whether deleting and closing go there by way of save, with its notice and log line, or directly.
 */
#include "material_grid_window.h"

#include "refused_deletion.h"

#include "masterdata/keyed/close_question.h"
#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/store_writes.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");

} // namespace

MaterialGridWindow::MaterialGridWindow(MaterialGridLook look)
    : Window(rt::WindowKind::Main)
    , m_look(std::move(look))
{
    setTitle(m_look.title);
    setSize(2400, 1640);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    // With a hint the grid starts at 112, clear of the label that ends at 24 + 72 = 96, and is
    // 1300 - 112 = 1188 high. Without one it starts at 24 and is 1276 high, so its lower edge is
    // at 1300 either way and the group box at 1320 fits both.
    const int listTop = m_look.hint.isEmpty() ? 24 : 112;
    if (!m_look.hint.isEmpty())
        st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), m_look.hint, {27, 24, 2300, 72}), 0);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, listTop, 2320, 1300 - listTop}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 1320, 2320, 200}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 1380, 361, 100}),
                         tabOrder);
    };
    // cb_3 takes saveTabOrder as it is and cb_1 gets out of its way: with 20 the order is cb_3,
    // cb_1, cb_2, cb_4, with 30 it is cb_1, cb_3, cb_2, cb_4. 40 and 50 are taken by cb_2 and
    // cb_4.
    const bool saveFirst = m_look.saveTabOrder == 20;
    cb_1 = button("cb_1", "增 加(&A)", 100, saveFirst ? 30 : 20);
    cb_2 = button("cb_2", "删 除(&D)", 600, 40);
    cb_3 = button("cb_3", "保 存(&S)", 1100, m_look.saveTabOrder);
    cb_4 = button("cb_4", "返 回(&E)", 1880, 50);

    on("cb_1", "clicked", [this] { add(); });
    on("cb_2", "clicked", [this] { remove(); });
    on("cb_3", "clicked", [this] { save(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    // An edit asks mayChangeRow with false as its last argument, a deletion with true; the answer
    // 2 stands for a refused change.
    on("dw_1", "itemchanged", [this] {
        return common::mayChangeRow(*dw_1->store(), dw_1->eventArgs().row, false) ? 0L : 2L;
    });
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
}

long MaterialGridWindow::open()
{
    common::centreOnScreen(*this);
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    // The transaction has to be set before the retrieve, which reads through it.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

void MaterialGridWindow::add()
{
    const int row = dw_1->store()->insertRow(0);
    // Focused first: taking the focus opens the editor on the current cell, which the scroll
    // then moves to the new row.
    dw_1->setFocus();
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->scrollToRow(row);
}

bool MaterialGridWindow::write()
{
    // Lives until the method returns, so it spans both the write and the message about its
    // failure.
    const rt::CauseToldBySave toldHere;
    if (common::writeAndCommit(*dw_1->store(), rt::sqlca()))
        return true;
    tellWriteFailure(kNotice, QStringLiteral("数据保存失败!"));
    return false;
}

bool MaterialGridWindow::save()
{
    // Text still open in the editor is settled first, so that the write sees the row as it will
    // stay.
    dw_1->acceptTextOrRevert();
    const QString& operatorName = common::globals().uname;
    if (!write()) {
        common::f_log(rt::sqlca(), operatorName,
                      m_look.logSubject + QStringLiteral("维护失败") + common::globals().errtext);
        return false;
    }
    rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
    common::f_log(rt::sqlca(), operatorName, m_look.logSubject + QStringLiteral("维护成功"));
    return true;
}

void MaterialGridWindow::remove()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows count from 1, so an empty list or no current row gives false. The question is still
    // asked then, but no later step touches the row, and only a look with deleteSaves goes on to
    // write.
    const bool onARow = row >= 1 && row <= store.rowCount();
    // A stored row is deleted only under the modify right, never unchecked.
    if (onARow && !common::mayChangeRow(store, row, true))
        return;
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    dw_1->acceptTextOrRevert();
    // The main warehouse stays: new document lines fall back to it.
    if (onARow && !m_look.protectedCode.isEmpty()
        && store.item(row, m_look.keyColumn).toString().trimmed() == m_look.protectedCode) {
        rt::messageBox(QStringLiteral("系统提示"), m_look.protectedMessage);
        return;
    }
    if (onARow)
        store.deleteRow(row);
    // Every path checks its write and tells a refusal: nothing half written is committed unseen.
    const bool written = m_look.deleteSaves ? save() : (onARow ? write() : true);
    // After a refusal the row sits among the deleted ones; it is put back at its old number.
    // Without a row nothing was deleted, so there is nothing to put back.
    if (!written && onARow)
        showRefusedDeletionAgain(*dw_1, row);
}

long MaterialGridWindow::closequery()
{
    // 0 lets the window close and 1 keeps it open.
    if (!askToSaveChanges(*dw_1))
        return 0;
    const bool written = m_look.deleteSaves ? save() : write();
    return written ? 0 : 1;   // a refused save keeps the window open with the rows
}

} // namespace masterdata
