/*
 * Edits a single material record in dw_1 as a modal dialog, either a new one or one fetched by
 * code. The caller's request is read in open(), where lx 1 inserts a row and lx 2 retrieves the
 * record named by dh. Both ways end in save(), which checks the required columns, writes, and
 * closes with the saved code. The result travels back as an st_return inside a std::any, so the
 * caller must unpack exactly that type.
 */
#include "w_ylxxlr.h"

#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/entry_form.h"
#include "masterdata/keyed/store_writes.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

#include <any>

namespace masterdata {

namespace {

const QString kBox = QStringLiteral("提示框");

} // namespace

w_ylxxlr::w_ylxxlr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("成品信息"));
    setControlMenu(false);
    setSize(1700, 1060);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&E]"), {980, 840, 347, 100}),
                     40);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"), {340, 840, 347, 100}),
                     20);
    for (rt::widgets::CommandButton* cb : {cb_1, cb_2})
        cb->setFont(bold);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {60, 60, 1560, 700}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ylxxlr"));
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {32, 16, 1620, 780}), 30);

    on("cb_1", "clicked", [this] { save(); });
    // Leaving this way writes nothing and returns lx 4, which the caller can tell from the 1 that
    // save() returns.
    on("cb_2", "clicked", [this] {
        st_return back;
        back.lx = 4;
        rt::closeWithReturn(this, std::any(back));
    });
    // Database errors raised by the form's store go to reportCodeInUse(), whose result becomes the
    // event's return value.
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
}

long w_ylxxlr::open()
{
    common::centreOnScreen(*this);
    const st_appstyle request = common::openingRequest();
    if (request.lx == 1) {
        dw_1->setTransaction(&rt::sqlca());
        // The new row's number is kept because the scroll and the prefilled category both need it.
        // The category comes from request.dh, the code chosen in the caller's tree.
        const int row = dw_1->store()->insertRow(0);
        // A row just added, and a code, a text.
        (void)dw_1->scrollToRow(row);
        (void)dw_1->store()->setItem(row, u"fldm", request.dh);
        dw_1->setFocus();
    } else if (request.lx == 2) {
        dw_1->setTransaction(&rt::sqlca());
        setTitle(QStringLiteral("修改记录"));
        // For a change, dh holds a material code and is matched against yldm, whereas for an
        // addition the same field holds a category code.
        common::retrieveRequestedRecord(*dw_1->instance(), request, {common::RecordKey::Field::Dh, QStringLiteral("yldm")});
        dw_1->setFocus();
    }
    return 0;
}

void w_ylxxlr::save()
{
    // The cell being edited is settled first; otherwise the check for missing values could judge
    // the old content instead of what was just typed.
    dw_1->acceptTextOrRevert();
    rt::list::ListStore& form = *dw_1->store();
    // A missing material code or category ends the save before anything is written, and the dialog
    // stays open for correction.
    if (refusedForAMissingValue(*dw_1, {{QStringLiteral("yldm"), QStringLiteral("原料代码不能为空!")},
                                        {QStringLiteral("fldm"), QStringLiteral("原料种类不能为空!")}}))
        return;
    const int row = dw_1->getRow();
    const QString& operatorName = common::globals().uname;
    // Must exist before the write begins and stay in scope until the failure has been told below.
    const rt::CauseToldBySave toldHere;
    // On failure the method returns without closing, so the entered values stay in the form for
    // another try.
    if (!common::writeAndCommit(form, rt::sqlca())) {
        tellWriteFailure(kBox, QStringLiteral("存盘失败!"));
        common::f_log(rt::sqlca(), operatorName, QStringLiteral("原料信息保存失败") + common::globals().errtext);
        return;
    }
    rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    common::f_log(rt::sqlca(), operatorName, QStringLiteral("原料信息保存成功"));
    st_return back;
    back.lx = 1;
    // The code is read from the form after the write rather than from the request, since a new
    // material's code is typed here and the request held only its category.
    back.dh = form.item(row, u"yldm").toString();
    rt::closeWithReturn(this, std::any(back));
}

} // namespace masterdata
