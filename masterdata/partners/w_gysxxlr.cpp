/*
 * Builds a response dialog around one form, dw_1, and sends its outcome to the opener through
 * closeWithReturn. open reads the request and either starts a new row or retrieves the named one;
 * another lx does neither. A typed gysdm passes through dw_1_itemchanged, whose refusal leads to
 * dw_1_itemerror, which settles what becomes of the text. 确定 takes the last typed text through the
 * same two handlers, then checks, updates, commits and closes. A refused check or a failed save
 * leaves the dialog open.
 */
#include "w_gysxxlr.h"

#include "masterdata/keyed/entry_form.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <any>

namespace masterdata {

namespace {

const QString kInfo = QStringLiteral("提示框");
const common::RecordKey kSupplierKey{common::RecordKey::Field::Bh, QStringLiteral("gysdm")};

} // namespace

w_gysxxlr::w_gysxxlr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("供应商信息"));
    setControlMenu(false);
    setSize(2386, 1636);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 16, 2300, 1300}), 0);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"),
                                                 QStringLiteral("供应商代码=公司代码+任意字符 如：d00,d002..."),
                                                 {90, 1000, 1800, 64}),
                     0);
    st_1->setVisible(false);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {64, 72, 2240, 900}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_gysxxlr"));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"),
                                                    {480, 1392, 402, 108}),
                     20);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&E]"),
                                                    {1500, 1392, 402, 108}),
                     30);
    setExitButton(QStringLiteral("cb_2"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] {
        // Only lx is set: 4 tells the opener that the dialog was left without a save, where a save
        // answers 1 and the code.
        st_return left;
        left.lx = 4;
        rt::closeWithReturn(this, std::any(left));
    });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    on("dw_1", "itemerror", [this] { return dw_1_itemerror(); });
}

long w_gysxxlr::open()
{
    common::centreOnScreen(*this);
    // The form needs its connection before the lx 2 branch can retrieve, so this comes ahead of
    // both branches.
    dw_1->setTransaction(&rt::sqlca());
    st_appstyle request = common::openingRequest();
    if (request.lx == 1) {
        common::startEntryDialog(*this, *dw_1, kSupplierKey);
    } else if (request.lx == 2) {
        setTitle(QStringLiteral("修改记录"));
        // The retrieval looks for the code without surrounding blanks, in case the opener passes a
        // padded one.
        request.bh = request.bh.trimmed();
        common::retrieveRequestedRecord(*dw_1->instance(), request, kSupplierKey);
        dw_1->setFocus();
    }
    return 0;
}

long w_gysxxlr::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName != u"gysdm")
        return 0;
    rt::Value count;
    // Both sides are trimmed, so "d01 " typed against a stored "d01" counts 1 and is refused.
    rt::sqlca().selectInto(u"SELECT count(*) FROM gysxx WHERE trim(gysdm) = trim(:typed)",
                           {{QStringLiteral("typed"), args.data}}, {&count});
    if (count.toInteger() == 0)
        return 0;
    rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("该供应商代码已存在"));
    // 1 refuses the text and hands over to dw_1_itemerror.
    return 1;
}

long w_gysxxlr::dw_1_itemerror()
{
    // At 确定 the field gets its value back, so the save goes on with what the row held;
    // otherwise the code's own message has been shown and the engine's would only repeat it.
    if (m_saving)
        return 3;
    return dw_1->eventArgs().objectName == u"gysdm" ? 1 : 0;
}

void w_gysxxlr::cb_1_clicked()
{
    // The flag is up only during this call, which can fire itemchanged and itemerror before it
    // returns. If it stayed up, a code refused later while typing would be answered with 3 instead
    // of 1.
    m_saving = true;
    dw_1->acceptTextOrRevert();
    m_saving = false;
    rt::list::ListStore& store = *dw_1->store();
    // Runs after the typed text was taken, so a code still being edited when 确定 is clicked counts
    // as given.
    if (refusedForAMissingValue(*dw_1, {{QStringLiteral("gysdm"), QStringLiteral("供应商代码不能为空!")}}))
        return;
    // A stored supplier is changed only with the modify right, which the rights tree offers:
    // without this check an operator it is taken from could still change stored suppliers here.
    if (common::modifiesStoredRows(store) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    const int row = dw_1->getRow();
    rt::Transaction& sqlca = rt::sqlca();
    const QString& operatorName = common::globals().uname;
    // The commit is tried only when the update returned 1, and a failure of either reaches the
    // rollback below. resetUpdate waits for the commit, so that rows are not marked as stored when
    // they are not.
    if (store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        rt::messageBox(kInfo, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, operatorName, QStringLiteral("供应商信息维护成功"));
        st_return saved;
        saved.lx = 1;
        saved.bh = store.item(row, u"gysdm").toString();
        rt::closeWithReturn(this, std::any(saved));
        return;
    }
    // The error text is kept first because the log line at the end reads it back from the globals.
    // f_log gets the same sqlca and so follows the rollback; anything it wrote there earlier would
    // be undone with the save.
    common::keepErrtext(store.lastDbError().sqlErrText);
    sqlca.rollback();
    store.discardUpdate();
    rt::messageBox(kInfo, QStringLiteral("存盘失败!"));
    common::f_log(sqlca, operatorName, QStringLiteral("供应商信息维护失败") + common::globals().errtext);
}

} // namespace masterdata
