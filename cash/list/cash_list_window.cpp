/*
 * Runs a cash list window whose layout, texts and columns come from a CashMember, so one class can
 * serve different members. The constructor builds the controls and wires their events; open() then
 * connects dw_1 to the database, fills it and ties the search boxes to it. Adding and modifying
 * build a request, run the member's entry dialog and show its st_return in the list. Deleting and
 * saving both end in writeList(), which commits or rolls back on the shared rt::sqlca() and
 * reports a failure itself, so its callers speak up on success alone.
 */
#include "cash_list_window.h"

#include "cash/shape/outstanding_amount.h"

#include "common/globals/app_globals.h"
#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_pairs.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace documents::cash {

namespace {

const QString kTitle = QStringLiteral("提示");

} // namespace

// Keeps a reference to member, not a copy, so the member must outlive the window.
CashListWindow::CashListWindow(const CashMember& member)
    : Window(rt::WindowKind::Popup)
    , m_member(member)
{
    setTitle(m_member.listTitle);
    setSize(m_member.listWidth, m_member.listHeight);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    const rt::widgets::ControlFont bold{QStringLiteral("Arial"), 9, 700};
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {59, 16, 3438, m_member.groupHeight}),
                     0);
    const auto button = [&](const char* name, const char* caption, int x) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                            {x, 72, 315, 96}),
                             10);
        cb->setFont(rt::widgets::systemFont(bold));
        return cb;
    };
    cb_1 = button("cb_1", "增加[&N]", 114);
    cb_3 = button("cb_3", "修改[&M]", 430);
    cb_2 = button("cb_2", "删除[&D]", 745);
    cb_4 = button("cb_4", "保存[&S]", 1061);
    cb_6 = button("cb_6", "查询[&F]", 1376);
    cb_5 = button("cb_5", "返回[&W]", 1691);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("双击记录行查看凭证"),
                                                 m_member.hintPlace),
                     0);
    st_2->setFont(rt::widgets::systemFont(bold));
    int index = 1;
    // Boxes are created even when the member hides them, because open() pairs searchBoxes[i] with
    // m_member.searchBoxes[i] by position. The first box gets the name sle_1 and the number 21,
    // the second sle_2 and 22.
    for (const CashMember::SearchBox& box : m_member.searchBoxes) {
        auto* label = build.add(new rt::widgets::StaticText(box.labelName, box.label,
                                                            box.labelPlace),
                                0);
        label->setFont(rt::widgets::systemFont(bold));
        label->setVisible(m_member.searchBoxesVisible);
        auto* sle = build.add(new common::sle_filter(QStringLiteral("sle_%1").arg(index), box.place), 20 + index);
        sle->setVisible(m_member.searchBoxesVisible);
        searchBoxes.push_back(sle);
        ++index;
    }
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), m_member.listPlace), 1);
    dw_1->setDataObject(rt::list::programDefinitions(), m_member.listDefinition);

    on("cb_1", "clicked", [this] { add(); });
    on("cb_3", "clicked", [this] { modify(); });
    on("cb_2", "clicked", [this] { remove(); });
    on("cb_4", "clicked", [this] { saveList(); });
    on("cb_6", "clicked", [this] { rt::open(m_member.queryWindow); });
    on("cb_5", "clicked", [this] { rt::close(this); });
    on("dw_1", "doubleclicked", [this] { modify(); });
    // A refused write is told as "存盘失败!", with the database's text in the log.
    on("dw_1", "dberror", [] { return 1L; });
}

long CashListWindow::open()
{
    common::centreOnScreen(*this);
    // The transaction has to be set before retrieve(), which reads through it.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    for (size_t i = 0; i < searchBoxes.size(); ++i)
        searchBoxes[i]->initdw(dw_1, m_member.searchBoxes[i].column);
    dw_1->setReadOnly(true);
    // A member may have no boxes, and front() must not be called on an empty vector.
    if (!searchBoxes.empty())
        searchBoxes.front()->setFocus();
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    return 0;
}

// The list grows with the window; the rule takes the group box's x, not its y.
long CashListWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    rt::layout::setWidth(dw_1, newWidth - 80);
    // With a group box 200 high at x 59, a new height of 2000 gives the list 2000 - 59 - 200 - 150
    // = 1591.
    rt::layout::setHeight(dw_1, newHeight - band.x - band.height - 150);
    return 0;
}

void CashListWindow::add()
{
    // The pair is dereferenced directly, so m_member.list must be one that entryDialogPairOf
    // knows.
    const common::EntryDialogPair& pair = *common::entryDialogPairOf(m_member.list);
    const st_appstyle request = common::addRequest();
    const st_return back = common::openEntryDialog(pair.dialog, request);
    common::showEntryDialogOutcome(*dw_1, pair, request, back);
}

void CashListWindow::modify()
{
    const common::EntryDialogPair& pair = *common::entryDialogPairOf(m_member.list);
    const std::optional<st_appstyle> request = common::modifyRequest(*dw_1, pair.key);
    if (!request)
        return;
    const st_return back = common::openEntryDialog(pair.dialog, *request);
    // The row count is tested so that an empty list is not sent to row 1.
    if (common::showEntryDialogOutcome(*dw_1, pair, *request, back) == 0 && dw_1->store()->rowCount() > 0)
        (void)dw_1->scrollToRow(1);   // A refused text is told and keeps the cursor: nothing more to do here.
}

void CashListWindow::remove()
{
    if (!common::mayChangeStoredRows(common::StoredRowChange::Delete, rt::MessageIcon::StopSign))
        return;
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows count from 1; a number outside 1 to rowCount, as in an empty list, ends the deletion
    // without a message.
    if (row < 1 || row > store.rowCount())
        return;
    // Read before deleteRow(), after which this row number no longer names the deleted record.
    const QString logged = store.item(row, m_member.deleteLogColumn).toString();
    if (rt::messageBox(m_member.deleteQuestionTitle, QStringLiteral("请确认是否删除当前记录?"),
                       rt::MessageIcon::Question, rt::MessageButtons::YesNo)
        != 1)
        return;
    // The row goes to the Delete buffer, where writeList() looks up its document number.
    store.deleteRow(row);
    if (writeList()) {
        rt::messageBox(kTitle, QStringLiteral("存盘成功!"));
        // Prefix and column text are joined first, then cut to 100 characters together.
        common::f_log(common::globals().uname, (m_member.deleteLog + logged).left(100));
    }
}

void CashListWindow::saveList()
{
    dw_1->acceptTextOrRevert();
    if (writeList()) {
        rt::messageBox(kTitle, QStringLiteral("存盘成功!"));
        common::f_log(common::globals().uname, m_member.listLogSubject + QStringLiteral("成功"));
    }
}

// Writes the pending deletions with the outstanding amounts of the documents they settled, in
// one transaction; a deletion retried by 保存 brings its document up to date as well. A refusal
// is told and logged; the deletions stay pending.
bool CashListWindow::writeList()
{
    rt::list::ListStore& store = *dw_1->store();
    QStringList settled;
    // For a member that settles no documents the loop ends at once and settled stays empty.
    // Otherwise each number is listed once: deleted rows for A, B and A give A and B, so each
    // outstanding amount is written once.
    for (int row = 1; m_member.settlesDocument && row <= store.deletedCount(); ++row) {
        const QString djhm = store.item(row, u"xjdj_djhm", rt::list::Buffer::Delete).toString();
        if (!settled.contains(djhm))
            settled.append(djhm);
    }
    rt::Transaction& sqlca = rt::sqlca();
    rt::TransactionGuard work(sqlca);
    bool written = store.update() == 1;
    // The amounts are written after the row deletions and in the same transaction. Once one step
    // has failed, the && skips the remaining amounts and the commit below.
    for (const QString& djhm : settled)
        written = written && writeOutstanding(djhm, m_member.amountColumn);
    if (written && work.commit()) {
        // Pending changes are cleared after the commit, not after update(), so that a failed
        // commit still leaves the deletions to be tried again.
        store.resetUpdate();
        return true;
    }
    // Taken before the rollback, which works on the same sqlca. The list's own error text comes
    // first; when it is empty, as when an amount or the commit failed instead, the transaction's
    // text is used.
    const QString reason = store.lastDbError().sqlErrText.isEmpty() ? sqlca.status().sqlErrText
                                                                    : store.lastDbError().sqlErrText;
    work.rollback();
    store.discardUpdate();
    rt::messageBox(kTitle, rt::saveFailedText(sqlca.lastFailure(), QStringLiteral("存盘失败!")));
    common::f_log(common::globals().uname, failureLogText(m_member.listLogSubject + QStringLiteral("失败"), reason));
    return false;
}

} // namespace documents::cash
