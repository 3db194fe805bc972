/*
 * Shows the staff in a read-only list with a name filter. Adding and modifying follow one path:
 * build a request, open the entry dialog, then pass the request and the answer to
 * showEntryDialogOutcome. Deleting removes the row from the store and goes straight into the save
 * handler, which reads the table again when the write is refused. On opening, the transaction has
 * to be set before the list is retrieved.
 */
#include "w_ywyxx.h"

#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/store_writes.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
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

const QString kTitle = QStringLiteral("提示框");

// The pair names the entry dialog and the key that the handlers below use. An entry for w_ywyxx
// has to exist, since the result is dereferenced directly.
const common::EntryDialogPair& staffPair()
{
    return *common::entryDialogPairOf(QStringLiteral("w_ywyxx"));
}

} // namespace

w_ywyxx::w_ywyxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("员工信息"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(3013, 1708);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {18, 4, 2976, 188}), 0);
    // The buttons differ in x by 343, the width of 334 plus a gap of 9: 46, 389, 732, 1075, 1418.
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 60, 334, 100}),
                         tabOrder);
    };
    cb_1 = button("cb_1", "增加[&N]", 46, 20);
    cb_3 = button("cb_3", "修改[&M]", 389, 30);
    cb_2 = button("cb_2", "删除[&D]", 732, 40);
    cb_5 = button("cb_5", "保存[&S]", 1075, 50);
    cb_4 = button("cb_4", "返回[&W]", 1418, 60);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("员工名称检索："),
                                                 {1797, 80, 434, 64}));
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {2235, 68, 713, 84}), 10);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {18, 212, 2976, 1476}), 70);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ywyxx"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    // A double click runs the modify handler itself, so it asks for the same right as the button.
    on("dw_1", "doubleclicked", [this] { cb_3_clicked(); });
    on("dw_1", "dberror", [this] { return dw_1_dberror(); });
}

long w_ywyxx::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    sle_1->initdw(dw_1, QStringLiteral("ywymc"));
    // This stops typing in the list; rows can still be deleted by code, as cb_2_clicked does.
    dw_1->instance()->modify(QStringLiteral("DataWindow.ReadOnly=Yes"));
    sle_1->setFocus();
    return 0;
}

void w_ywyxx::cb_1_clicked()
{
    const st_appstyle request = common::addRequest();
    const st_return back = common::openEntryDialog(staffPair().dialog, request);
    common::showEntryDialogOutcome(*dw_1, staffPair(), request, back);
}

void w_ywyxx::cb_3_clicked()
{
    // On an empty list there is no stored row to protect, so the right is not asked.
    if (dw_1->store()->rowCount() > 0 && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    // An empty result means there is no record to modify, and the dialog is not opened.
    const std::optional<st_appstyle> request = common::modifyRequest(*dw_1, staffPair().key);
    if (!request)
        return;
    st_return back = common::openEntryDialog(staffPair().dialog, *request);
    // Blanks around the returned code are removed before the code is used to show the outcome.
    back.bh = back.bh.trimmed();
    common::showEntryDialogOutcome(*dw_1, staffPair(), *request, back);
}

void w_ywyxx::cb_2_clicked()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows count from 1, so an empty list has no row in range: the right is then not asked and
    // deleteRow is not called.
    const bool onRow = row >= 1 && row <= store.rowCount();
    if (onRow && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    if (rt::messageBox(QStringLiteral("客户信息"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if (onRow)
        store.deleteRow(row);
    // The deletion is written at once through the save handler, so its messages, its log entry and
    // its reading again after a refusal apply here too.
    cb_5_clicked();
}

void w_ywyxx::cb_5_clicked()
{
    if (writeTellAndLog(*dw_1->store(), kTitle, QStringLiteral("存盘成功!"), QStringLiteral("存盘失败!"),
                        QStringLiteral("业务员信息"), FailureLog::Plain))
        return;
    // The refused deletion is not kept pending: the list shows the table as it stands.
    dw_1->store()->retrieve();
}

long w_ywyxx::dw_1_dberror()
{
    // The result goes back to the event, so reportCodeInUse decides how the database error is
    // answered.
    return reportCodeInUse(dw_1->eventArgs());
}

} // namespace masterdata
