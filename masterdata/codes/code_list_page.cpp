#include "code_list_page.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/log/f_log.h"

#include "masterdata/keyed/close_question.h"
#include "masterdata/keyed/code_in_use.h"
#include "masterdata/keyed/store_writes.h"

#include "common/functions/next_code.h"
#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"
#include "widgets/picture_control.h"

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");

} // namespace

CodeListPage::CodeListPage(rt::Window& window, QWidget* page, const CodeListMember& member, bool numbered)
    : QObject(page), m_window(window), m_member(member), m_numbered(numbered)
{
    const auto name = [](const char* text) { return QString::fromLatin1(text); };
    rt::ControlBuilder build(page);
    // The list and the frame of the buttons begin where the picture leaves room.
    const int left = member.pictureOnTheLeft ? 606 : 23;
    m_groupBox = build.add(new rt::widgets::GroupBox(name(member.groupBox), QString(), {left, 1016, 2396 - left, 172}), 0);
    m_list = build.add(new common::uo_dwsort(name(member.list), {left, 20, 2396 - left, 976}), 10);
    m_list->setDataObject(rt::list::programDefinitions(), name(member.definition));
    m_picture = build.add(new rt::widgets::PictureControl(name(member.picture), name(member.pictureName),
                                                          member.pictureOnTheLeft ? rt::UnitRect{23, 20, 560, 1168}
                                                                                  : rt::UnitRect{69, 1048, 146, 116}));
    const auto button = [&](int index, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(name(member.buttons[index]), QString::fromUtf8(caption),
                                                        {x, 1056, 361, 100}),
                         tabOrder);
    };
    const auto caption = [&](int index, const char* standard) {
        return member.captions[size_t(index)] ? member.captions[size_t(index)] : standard;
    };
    m_add = button(0, caption(0, "增加[&N]"), 681, 20);
    m_delete = button(1, caption(1, "删除[&D]"), 1103, 30);
    m_save = button(2, caption(2, "保存[&S]"), 1525, 40);
    m_leave = button(3, caption(3, "退出[&W]"), 1947, 50);

    window.on(name(member.buttons[0]), "clicked", [this] { add(); });
    window.on(name(member.buttons[1]), "clicked", [this] { remove(); });
    window.on(name(member.buttons[2]), "clicked", [this] {
        if (m_list->acceptText() == 1)
            save(true);
    });
    window.on(name(member.buttons[3]), "clicked", [this] { leave(); });
    window.on(name(member.list), "dberror", [this] { return dberror(); });
}

void CodeListPage::load()
{
    m_list->setTransaction(&rt::sqlca());
    m_list->store()->retrieve();
}

bool CodeListPage::hasChanges() const
{
    return common::hasRowsToWrite(*m_list->store());
}

// Stored names are changed or deleted only under the modify right, never unchecked.
bool CodeListPage::mayWriteChanges() const
{
    const rt::list::ListStore& store = *m_list->store();
    if (store.deletedCount() > 0 && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return false;
    for (int row = 1; row <= store.rowCount(); ++row)
        if (store.rowStatus(row) == rt::list::RowStatus::DataModified)
            return common::mayChangeStoredRows(common::StoredRowChange::Modify);
    return true;
}

bool CodeListPage::save(bool reportSuccess)
{
    if (!mayWriteChanges())
        return false;
    rt::list::ListStore& store = *m_list->store();
    m_codeInUse = false;
    const rt::CauseToldBySave toldHere;
    if (writeAndCommit(store)) {
        if (reportSuccess) {
            rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
            log(QStringLiteral("维护成功"));
        }
        return true;
    }
    tellWriteFailure(kNotice, QStringLiteral("数据保存失败!"));
    if (reportSuccess) {
        common::keepErrtext(store.lastDbError().sqlErrText);
        log(QStringLiteral("维护失败") + common::globals().errtext);
    }
    // The rows as stored: the refused removal or recoding shows as it stands in the table.
    if (m_codeInUse)
        store.retrieve();
    return false;
}

void CodeListPage::log(const QString& outcome) const
{
    if (m_member.logSubject)
        common::f_log(common::globals().uname, QString::fromUtf8(m_member.logSubject) + outcome);
}

long CodeListPage::dberror()
{
    const long told = reportCodeInUse(m_list->eventArgs());
    m_codeInUse = m_codeInUse || told == 1;
    return told;
}

void CodeListPage::add()
{
    rt::list::ListStore& store = *m_list->store();
    if (isNumbered()) {
        if (m_list->acceptText() != 1)
            return;
        // What is pending is stored first, so that the next code is read from the table.
        if (hasChanges() && !save(false))
            return;
    }
    const int row = store.insertRow(0);
    // A proposed code is a text; a refused text is told and keeps the cursor.
    (void)m_list->scrollToRow(row);
    if (isNumbered()) {
        const QString codeColumn = QString::fromLatin1(m_member.codeColumn);
        const common::CodeProposal proposal = common::nextCode(
            rt::sqlca(), QStringLiteral("SELECT %1 FROM %2").arg(codeColumn, QString::fromLatin1(m_member.table)), {},
            common::CodeRule{m_member.codeWidth, m_member.codeWidth, {}});
        if (!proposal.code.isEmpty()) {
            (void)store.setItem(row, codeColumn, proposal.code);
            if (m_member.nameColumn)
                (void)m_list->setColumn(QString::fromLatin1(m_member.nameColumn));
        } else {
            if (proposal.exhausted)
                rt::messageBox(kNotice,
                               QStringLiteral("代码已超过%1,请自行输入代码!").arg(QString(m_member.codeWidth, u'9')),
                               rt::MessageIcon::Exclamation);
            // A refused text is told and keeps the cursor: nothing more to do here.
            (void)m_list->setColumn(codeColumn);
        }
    }
    m_list->setFocus();
    // A list that had the cursor already (增加 pressed by its access key from a cell) takes no
    // focus again: the new row's field is selected here, so that the keys typed next replace the
    // proposal as they do after the first add, and are not refused by a full mask.
    m_list->selectCurrentText();
}

void CodeListPage::remove()
{
    rt::list::ListStore& store = *m_list->store();
    const int row = m_list->getRow();
    const bool onRow = row >= 1 && row <= store.rowCount();
    if (onRow && common::isStoredRow(store, row) && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    if (rt::messageBox(QStringLiteral("基础信息录入"), QStringLiteral("请确认删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
            == 1
        && onRow)
        store.deleteRow(row);
}

void CodeListPage::leave()
{
    // A typed value the grid refuses is dropped: leaving is refused only by a failed write.
    if (askToSaveChanges(*m_list) && !save(false))
        return;
    rt::close(&m_window);
}

} // namespace masterdata
