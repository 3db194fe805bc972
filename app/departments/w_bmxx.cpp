#include "w_bmxx.h"

#include "next_department_code.h"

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
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

namespace app {

namespace {

const QString kNotice = QStringLiteral("请注意:");

} // namespace

w_bmxx::w_bmxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("部门信息录入"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(2697, 1636);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 16, 2615, 204}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                            {x, 88, 361, 100}),
                             tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    cb_1 = button("cb_1", "增 加(&N)", 123, 40);
    cb_2 = button("cb_2", "删 除(&D)", 485, 50);
    cb_3 = button("cb_3", "保 存(&S)", 850, 20);
    cb_4 = button("cb_4", "返 回(&W)", 1216, 60);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 240, 2615, 1288}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_bmxx"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
}

long w_bmxx::open()
{
    common::centreOnScreen(*this);
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

bool w_bmxx::wf_save(bool reportSuccess)
{
    rt::Transaction& sqlca = rt::sqlca();
    const QString& operatorName = common::globals().uname;
    const rt::CauseToldBySave toldHere;
    if (common::writeAndCommit(*dw_1->store(), sqlca)) {
        if (reportSuccess) {
            rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
            common::f_log(sqlca, operatorName, QStringLiteral("部门信息维护成功"));
        }
        return true;
    }
    masterdata::tellWriteFailure(kNotice, QStringLiteral("数据保存失败!"));
    common::f_log(sqlca, operatorName, QStringLiteral("部门信息维护失败") + common::globals().errtext);
    return false;
}

void w_bmxx::cb_1_clicked()
{
    if (dw_1->acceptText() != 1)
        return;
    // What is pending goes in first, so the largest code is read from the table itself; a
    // write the database refuses is told and no row is added, not passed over in silence.
    if (common::hasRowsToWrite(*dw_1->store()) && !wf_save(false))
        return;
    rt::list::ListStore& store = *dw_1->store();
    const int row = store.insertRow(0);
    // A row just added takes a proposed code and the company, texts; a refused text is told and keeps the cursor.
    (void)dw_1->scrollToRow(row);
    // The numeric maximum, never a code already taken: the text maximum ("9" above "010")
    // would propose a code the save then refuses as a repeated key.
    const DepartmentCodeProposal proposal = nextDepartmentCode(rt::sqlca());
    if (!proposal.code.isEmpty())
        (void)store.setItem(row, QStringLiteral("bmdm"), proposal.code);
    else if (proposal.exhausted)
        rt::messageBox(kNotice, QStringLiteral("部门代码已超过999,请自行输入部门代码!"), rt::MessageIcon::Exclamation);
    (void)store.setItem(row, QStringLiteral("gsdm"), QStringLiteral("a"));
    dw_1->setFocus();
    (void)dw_1->setRow(row);
    (void)dw_1->setColumn(proposal.code.isEmpty() ? QStringView(u"bmdm") : QStringView(u"bmmc"));
}

void w_bmxx::cb_2_clicked()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    if (row < 1 || row > store.rowCount())
        return;
    // A stored department is changed or deleted only with the modify right, as in every
    // other master-data list: a right left unchecked here would let any operator delete one.
    if (!common::mayChangeRow(store, row, true))
        return;
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        == 1)
        store.deleteRow(row);
}

void w_bmxx::cb_3_clicked()
{
    if (dw_1->acceptText() != 1)
        return;
    wf_save(true);
}

long w_bmxx::dw_1_itemchanged()
{
    // The rights tree offers the modify right: without it an operator could still change a stored row.
    return common::mayChangeRow(*dw_1->store(), dw_1->eventArgs().row, false) ? 0 : 2;
}

long w_bmxx::closequery()
{
    // Closing is refused only by a write that fails: a typed value the grid refuses is dropped.
    if (!masterdata::askToSaveChanges(*dw_1))
        return 0;
    // A refused write keeps the window open with the operator's rows.
    return wf_save(false) ? 0 : 1;
}

} // namespace app
