#include "keyed_list_window.h"

#include "close_question.h"
#include "code_in_use.h"
#include "store_writes.h"

#include "common/lists/uo_dwsort.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_pairs.h"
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
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

namespace masterdata {

KeyedListWindow::KeyedListWindow(const QString& className, KeyedListLook look)
    : Window(rt::WindowKind::Popup)
    , m_className(className)
    , m_look(std::move(look))
{
    setTitle(m_look.title);
    setMaximizeBox(false);
    setResizable(false);
    setSize(m_look.width, m_look.height);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), m_look.groupBox), 30);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                            {x, 88, 361, 100}),
                             tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    cb_1 = button("cb_1", "增 加(&N)", m_look.buttonX[0], 40);
    cb_5 = button("cb_5", "修 改(&M)", m_look.buttonX[1], 50);
    cb_2 = button("cb_2", "删 除(&D)", m_look.buttonX[2], 50);
    cb_3 = button("cb_3", "保 存(&S)", m_look.buttonX[3], 20);
    cb_4 = button("cb_4", "返 回(&W)", m_look.buttonX[4], 60);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), m_look.list), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "doubleclicked", [this] { triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked")); });
    on("dw_1", "dberror", [this] { return reportCodeInUse(dw_1->eventArgs()); });
}

const common::EntryDialogPair& KeyedListWindow::pair() const
{
    return *common::entryDialogPairOf(m_className);
}

long KeyedListWindow::open()
{
    common::centreOnScreen(*this);
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->setReadOnly(true);
    dw_1->store()->retrieve();
    return 0;
}

void KeyedListWindow::cb_1_clicked()
{
    const st_appstyle request = common::addRequest();
    const st_return back = common::openEntryDialog(pair().dialog, request);
    common::showEntryDialogOutcome(*dw_1, pair(), request, back);
}

void KeyedListWindow::cb_5_clicked()
{
    const std::optional<st_appstyle> request = common::modifyRequest(*dw_1, pair().key);
    if (!request || !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    const st_return back = common::openEntryDialog(pair().dialog, *request);
    common::showEntryDialogOutcome(*dw_1, pair(), *request, back);
}

void KeyedListWindow::cb_2_clicked()
{
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    const bool onARow = row >= 1 && row <= store.rowCount();
    if (onARow && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if (!onARow)
        return;
    if (!m_look.protectedCode.isEmpty() && store.item(row, pair().key.column).toString() == m_look.protectedCode) {
        rt::messageBox(QStringLiteral("系统提示"), m_look.protectedMessage);
        return;
    }
    store.deleteRow(row);
    // A refused deletion: the row shows again, and no later save sends it once more.
    if (!writeAndCommit(store))
        store.retrieve();
}

void KeyedListWindow::cb_3_clicked()
{
    dw_1->acceptText();
    writeTellAndLog(*dw_1->store(), QStringLiteral("请注意:"), QStringLiteral("数据已保存成功!"),
                    QStringLiteral("数据保存失败!"), m_look.logSubject);
}

long KeyedListWindow::closequery()
{
    // The window closes whatever the write gives.
    if (askToSaveChanges(*dw_1))
        writeAndCommit(*dw_1->store());
    return 0;
}

} // namespace masterdata
