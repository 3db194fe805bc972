#include "w_cd.h"

#include "masterdata/keyed/close_question.h"
#include "masterdata/keyed/store_writes.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");

} // namespace

w_cd::w_cd()
    : Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("产地信息录入"));
    setSize(2761, 1700);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 8, 2688, 180}), 0);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 212, 2688, 1380}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cd"));
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 60, 361, 100}),
                         tabOrder);
    };
    cb_1 = button("cb_1", "增 加(&A)", 78, 30);
    cb_2 = button("cb_2", "删 除(&D)", 480, 40);
    cb_3 = button("cb_3", "保 存(&S)", 882, 20);
    cb_4 = button("cb_4", "返 回(&E)", 2290, 50);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
}

long w_cd::open()
{
    common::centreOnScreen(*this);
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

bool w_cd::write()
{
    const rt::CauseToldBySave toldHere;
    if (common::writeAndCommit(*dw_1->store(), rt::sqlca()))
        return true;
    masterdata::tellWriteFailure(kNotice, QStringLiteral("数据保存失败!"));
    return false;
}

void w_cd::cb_1_clicked()
{
    const int row = dw_1->store()->insertRow(0);
    // Focused first: taking the focus opens the editor on the current cell, which the scroll
    // then moves to the new row.
    dw_1->setFocus();
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->scrollToRow(row);
}

void w_cd::cb_2_clicked()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    if (!common::mayChangeRow(store, row, true))
        return;
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if (row < 1 || row > store.rowCount())
        return;
    dw_1->acceptTextOrRevert();
    store.deleteRow(row);
    // A deletion the database refuses shows its row again, so later saves do not fail on it.
    if (!write())
        store.retrieve();
}

void w_cd::cb_3_clicked()
{
    dw_1->acceptTextOrRevert();
    const QString& operatorName = common::globals().uname;
    if (!write()) {
        common::f_log(rt::sqlca(), operatorName, QStringLiteral("产地信息维护失败") + common::globals().errtext);
        return;   // not read again: the rows the database refused stay as typed, to be corrected
    }
    rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
    common::f_log(rt::sqlca(), operatorName, QStringLiteral("产地信息维护成功"));
    dw_1->store()->retrieve();   // new rows show the keys the database gave them
}

long w_cd::dw_1_itemchanged()
{
    return common::mayChangeRow(*dw_1->store(), dw_1->eventArgs().row, false) ? 0 : 2;
}

long w_cd::closequery()
{
    if (!askToSaveChanges(*dw_1))
        return 0;
    return write() ? 0 : 1;   // a refused write keeps the window open with the rows
}

long w_cd::close()
{
    rt::Window* dialog = rt::findWindow(QStringLiteral("w_spxxlr"));
    auto* form = dialog && dialog->isOpen() ? dialog->control<rt::list::ListControl>(QStringLiteral("dw_1")) : nullptr;
    if (rt::list::ListInstance* origins = form ? form->getChild(QStringLiteral("cd")) : nullptr) {
        origins->setTransaction(&rt::sqlca());
        origins->retrieve();
    }
    return 0;
}

} // namespace masterdata
