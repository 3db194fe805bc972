#include "w_right_manager.h"

#include "grid_rows.h"
#include "modify_right.h"
#include "rights_tree.h"
#include "user_rights_rows.h"

#include "common/globals/app_globals.h"
#include "common/log/f_log.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>

namespace common {

namespace {

using namespace rt::widgets;
using rt::list::RowStatus;

const QString kSaveTitle = QStringLiteral("权限维护");
const QString kWait = QStringLiteral("w_wait");

// A caption that runs down the window, one character a line. The lines are stacked as
// close as the characters allow: the line spacing of the CJK fonts here is half as much
// again as the character, and the fourteen lines of the hint would not fit beside the list.
StaticText* verticalCaption(rt::ControlBuilder& build, const QString& name, const QString& text,
                            const rt::UnitRect& rect, qint64 color, int points)
{
    auto* caption = build.add(new StaticText(name, QString(), rect));
    caption->setFont(systemFont({QStringLiteral("宋体"), points, 700}));
    caption->setTextColor(color);
    caption->setTextAlignment(StaticText::Alignment::Centre);
    const int lineHeight = QFontInfo(caption->font()).pixelSize() + 2;
    const int percent = std::min(100, 100 * lineHeight / caption->fontMetrics().lineSpacing());
    QStringList lines;
    for (const QString& character : text.split(QString(), Qt::SkipEmptyParts))
        lines << character.toHtmlEscaped();
    caption->setTextFormat(Qt::RichText);
    caption->setText(QStringLiteral("<p style=\"line-height:%1%\">%2</p>").arg(percent).arg(lines.join(QStringLiteral("<br>"))));
    return caption;
}

void expandBranch(QTreeWidgetItem* node)
{
    node->setExpanded(true);
    for (int index = 0; index < node->childCount(); ++index)
        expandBranch(node->child(index));
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The wait window and the hour-glass for the length of a save.
class WaitWhileSaving {
public:
    WaitWhileSaving()
    {
        rt::open(kWait);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitWhileSaving()
    {
        QApplication::restoreOverrideCursor();
        if (rt::Window* wait = rt::findWindow(kWait))
            rt::close(wait);
    }
    WaitWhileSaving(const WaitWhileSaving&) = delete;
    WaitWhileSaving& operator=(const WaitWhileSaving&) = delete;
};

} // namespace

w_right_manager::w_right_manager()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("用户权限维护"));
    setResizable(false);
    setMaximizeBox(false);
    setSize(3000, 1700);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new GroupBox(QStringLiteral("gb_1"), QString(), {110, 20, 1480, 1420}));
    gb_2 = build.add(new GroupBox(QStringLiteral("gb_2"), QString(), {1720, 20, 1250, 1420}));
    gb_3 = build.add(new GroupBox(QStringLiteral("gb_3"), QString(), {110, 1460, 2860, 210}));
    const qint64 darkRed = rgb(128, 0, 0);
    st_1 = verticalCaption(build, QStringLiteral("st_1"), QStringLiteral("用户维护"), {20, 200, 80, 600}, darkRed, 11);
    st_2 = verticalCaption(build, QStringLiteral("st_2"), QStringLiteral("权限选择"), {1620, 80, 80, 360}, darkRed, 11);
    st_3 = verticalCaption(build, QStringLiteral("st_3"), QStringLiteral("点击鼠标右键进行选择,然后保存"),
                           {1620, 440, 80, 1000}, rgb(0, 0, 255), 10);

    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {140, 70, 1420, 1340}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_right"));
    tv_1 = build.add("tv_1", {1750, 70, 1190, 1340}, new RightsTree, 20);
    tv_1->setFont(systemFont({QStringLiteral("宋体"), 9, 700}));

    auto button = [&](const QString& name, const QString& caption, int x, int tabOrder) {
        return build.add(new CommandButton(name, caption, {x, 1520, 420, 110}), tabOrder);
    };
    cb_1 = button(QStringLiteral("cb_1"), QStringLiteral("增加[&A]"), 700, 30);
    cb_2 = button(QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), 1250, 40);
    cb_3 = button(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), 1800, 50);
    cb_4 = button(QStringLiteral("cb_4"), QStringLiteral("退出[&Q]"), 2350, 60);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { save(Refind::Saved); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "rowfocuschanging", [this] { return dw_1_rowfocuschanging(); });
    on("dw_1", "rowfocuschanged", [this] { showRightsOf(dw_1->eventArgs().row); });
    on("dw_1", "itemchanged", [this] {
        if_changed = true;
        return 0L;
    });
    on("dw_1", "dberror", [] {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("注意：登录名和姓名不能为空。"));
        return 1L;
    });
    connect(tv_1, &RightsTree::rightClicked, this, &w_right_manager::tv_1_rightclicked);
}

w_right_manager::~w_right_manager() = default;

rt::list::ListStore& w_right_manager::users() const
{
    return *dw_1->store();
}

long w_right_manager::open()
{
    centreOnScreen(*this);
    QString error;
    dw_qxb = rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_qxb"), &error);
    if (dw_qxb)
        dw_qxb->setTransaction(&rt::sqlca());
    else
        qWarning("w_right_manager: %s", qPrintable(error));
    dw_1->setTransaction(&rt::sqlca());

    tv_1->build(globals().m_main.data());
    if (QTreeWidgetItem* first = tv_1->topLevelItem(0))
        expandBranch(first);
    users().retrieve();
    showRightsOf(dw_1->getRow());
    return 0;
}

long w_right_manager::closequery()
{
    return askToSave(Refind::Saved) == 3 ? 1 : 0;
}

void w_right_manager::showRightsOf(int row)
{
    QStringList rights;
    if (dw_qxb && row >= 1 && row <= users().rowCount()) {
        dw_qxb->retrieve({users().item(row, u"dm")});
        for (int right = 1; right <= dw_qxb->rowCount(); ++right)
            rights.append(dw_qxb->item(right, u"cdqx").toString());
    }
    tv_1->showRights(rights);
}

void w_right_manager::tv_1_rightclicked(QTreeWidgetItem* node)
{
    tv_1->toggle(node);
    if_changed = true;
}

long w_right_manager::dw_1_rowfocuschanging()
{
    // The rows the save reads again are not the ones the move was asked for: stay put
    // and let the move go to what is there now.
    return askToSave(Refind::Stay) == 3 ? 1 : 0;
}

int w_right_manager::askToSave(Refind refind)
{
    dw_1->acceptTextOrRevert();
    if (!if_changed)
        return 0;
    const int answer = rt::messageBox(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，是否保存?"),
                                      rt::MessageIcon::Question, rt::MessageButtons::YesNoCancel);
    if (answer == 1)
        save(refind);
    else if (answer == 2)
        if_changed = false;
    return answer;
}

void w_right_manager::cb_1_clicked()
{
    // Asked before the row is added: a save reads the list again, which would drop it.
    const int answer = askToSave(Refind::Saved);
    const int row = users().insertRow(0);
    // On Cancel the new row stays at the end while the previous user stays current.
    if (answer != 3 && dw_1->setRow(row) == 1 && dw_1->getRow() == row)
        tv_1->grantAll();
    dw_1->setFocus();
    if_changed = true;
}

void w_right_manager::cb_2_clicked()
{
    const int row = dw_1->getRow();
    if (row < 1 || row > users().rowCount())
        return;
    // The rights tree offers the delete right: without the check an operator it is taken from
    // could still delete a stored user.
    if (isStoredRow(users(), row) && !mayChangeStoredRows(StoredRowChange::Delete))
        return;
    if (rt::messageBox(QStringLiteral("用户维护"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if_deleted = true;
    save(Refind::Saved);
}

bool w_right_manager::hasUserWithoutName(int row, int deleted) const
{
    for (int other = 1; other <= users().rowCount(); ++other) {
        if (other == deleted)
            continue;
        const RowStatus status = users().rowStatus(other);
        const bool written = other == row || status == RowStatus::NewModified || status == RowStatus::DataModified;
        if (written && users().item(other, u"dm").toString().trimmed().isEmpty())
            return true;
    }
    return false;
}

void w_right_manager::refuseUnnamedUser()
{
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("注意：登录名和姓名不能为空。"));
}

bool w_right_manager::changesStoredRows(int row, const QString& name) const
{
    for (int other = 1; other <= users().rowCount(); ++other)
        if (users().rowStatus(other) == RowStatus::DataModified)
            return true;
    return isStoredRow(users(), row)
        && sorted(tv_1->grantedRights()) != sorted(storedRights(rt::sqlca(), name));
}

void w_right_manager::save(Refind refind)
{
    dw_1->acceptTextOrRevert();
    const int row = dw_1->getRow();
    if (row < 1 || row > users().rowCount()) {
        if_deleted = false;
        return;
    }
    const rt::Value personName = users().item(row, u"mc");
    if (personName.isNull() || personName.toString().isEmpty())
        (void)users().setItem(row, u"mc", users().item(row, u"dm"));   // Text columns take any text.
    const QString name = users().item(row, u"dm").toString().trimmed();

    if (std::exchange(if_deleted, false)) {
        deleteUser(row, name);
        return;
    }
    // The table takes rows without a log-in name, but nobody could log in as such a user
    // and his rights would be stored under no name.
    if (hasUserWithoutName(row)) {
        refuseUnnamedUser();
        return;
    }
    // The rights tree offers the modify right: without the check an operator it is taken from
    // could still change a stored user or his rights.
    if (changesStoredRows(row, name) && !mayChangeStoredRows(StoredRowChange::Modify))
        return;
    saveUser(name);

    if_changed = false;
    cb_2->setEnabled(false);
    dw_1->setUpdatesEnabled(false);
    users().retrieve();
    if (refind == Refind::Saved) {
        for (int found = 1; found <= users().rowCount(); ++found)
            if (users().item(found, u"dm").toString().trimmed() == name) {
                // A refused text is told and keeps the cursor: nothing more to do here.
                (void)dw_1->setRow(found);
                break;
            }
    }
    dw_1->setUpdatesEnabled(true);
}

bool w_right_manager::saveUser(const QString& name)
{
    WaitWhileSaving wait;
    rt::Transaction& sqlca = rt::sqlca();
    bool saved = false;
    {
        rt::TransactionGuard work(sqlca);
        const rt::SqlStatus rights = replaceRights(sqlca, name, tv_1->grantedRights());
        if (rights.failed()) {
            rt::messageBox(QStringLiteral("错误"), QStringLiteral("保存权限过程发生错误, 错误信息: ") + rt::warnedCause(rights));
        } else {
            saved = users().update() == 1 && storeTypedPasswords(sqlca, users()).ok() && work.commit();
        }
    }
    const QString& operatorName = globals().uname;
    if (saved) {
        users().resetUpdate();
        rt::messageBox(kSaveTitle, QStringLiteral("存盘成功！"));
        if_changed = false;
        f_log(sqlca, operatorName, QStringLiteral("权限维护成功"));
    } else {
        users().discardUpdate();
        rt::messageBox(kSaveTitle, QStringLiteral("存盘失败，请检查！"));
        f_log(sqlca, operatorName, QStringLiteral("权限维护失败") + globals().errtext);
    }
    return saved;
}

bool w_right_manager::deleteUser(int row, const QString& name)
{
    // A user never stored leaves the list and nothing else: rights stored under the same
    // name belong to another row.
    if (!isStoredRow(users(), row)) {
        users().deleteRow(row);
        return true;
    }
    // The list's other changes are written with the deletion.
    if (hasUserWithoutName(0, row)) {
        refuseUnnamedUser();
        return false;
    }
    WaitWhileSaving wait;
    rt::Transaction& sqlca = rt::sqlca();
    bool deleted = false;
    {
        rt::TransactionGuard work(sqlca);
        deleted = !deleteRights(sqlca, name).failed() && users().deleteRow(row) == 1 && users().update() == 1
            && storeTypedPasswords(sqlca, users()).ok() && work.commit();
    }
    if (deleted) {
        users().resetUpdate();
        rt::messageBox(kSaveTitle, QStringLiteral("存盘成功！"));
        if_changed = false;
    } else {
        // The list shows again what the database kept: the user and his rights.
        users().discardUpdate();
        rt::messageBox(kSaveTitle, QStringLiteral("存盘失败，请检查！"));
        users().retrieve();
    }
    if (users().rowCount() > 0)
        (void)dw_1->setRow(std::clamp(row - 1, 1, users().rowCount()));   // A refused text is told and keeps the cursor: nothing more to do here.
    return deleted;
}

} // namespace common
