// The users-and-rights window over a small menu of its own: the tree it shows, what a right
// click grants, what a save stores (rights and users in one unit of work, passwords only
// hashed), and what the modify right allows.
#include "maintenance_database.h"

#include "app/menu/m_main.h"
#include "common/globals/app_globals.h"
#include "common/maintenance/rights_tree.h"
#include "common/rights/gf_menu_rights.h"
#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/menu_item_tree.h"
#include "common/rights/password_matches.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/view_layout.h"
#include "ui/menu_item.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <string_view>

namespace {

using common::RightsTree;

const QString kSaved = QStringLiteral("存盘成功！");
const QString kFailed = QStringLiteral("存盘失败，请检查！");

// Depth first, as the tree holds them.
const QStringList kAllRights = {QStringLiteral("基础信息"), QStringLiteral("往来单位信息"), QStringLiteral("员工信息"),
                                QStringLiteral("部门信息"), QStringLiteral("系统设置"),     QStringLiteral("系统日志"),
                                QStringLiteral("权限设置")};

// Drives the window by buttons and mouse clicks over a menu of seven entries. A test prepares
// users, calls openWindow, toggles rights and presses a button, then compares granted, which reads
// the tree, with storedRights, which reads the table. The menu belongs to the fixture; the window
// reaches it through the globals.
class RightManager : public MaintenanceTest {
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        menu = std::make_unique<rt::MenuItem>(QStringLiteral("m_main"));
        rt::MenuItem* basic = menu->append(QStringLiteral("基础信息"), QStringLiteral("基础信息[&B]"));
        basic->append(QStringLiteral("往来单位信息"), QStringLiteral("往来单位信息 F1"));
        // The tab between caption and shortcut is there to see it appear as a blank in the tree.
        basic->append(QStringLiteral("员工信息"), QStringLiteral("员工信息\tCtrl+M"));
        // A separator that has an entry below it: the tree has to skip the whole branch, not just
        // the line.
        rt::MenuItem* separator = basic->append(QStringLiteral("m_line"), QStringLiteral(" - "));
        separator->append(QStringLiteral("m_hidden"), QStringLiteral("隐藏"));
        // The blanks around the caption are there to see them trimmed in the tree.
        basic->append(QStringLiteral("部门信息"), QStringLiteral(" 部门信息 "));
        rt::MenuItem* system = menu->append(QStringLiteral("系统设置"), QStringLiteral("系统维护[&S]"));
        system->append(QStringLiteral("系统日志"), QStringLiteral("系统日志"));
        system->append(QStringLiteral("权限设置"), QStringLiteral("用户与权限"));
        // The globals only point at the menu and do not own it, so it has to live until they are
        // reset.
        common::globals().m_main = menu.get();
        ui.dialogs.acknowledgeOkMessages();
    }

    void TearDown() override
    {
        // The base closes the windows and resets the globals first; only then is nothing left that
        // uses the menu.
        MaintenanceTest::TearDown();
        menu.reset();
    }

    // Fetches the window and its two controls again at each call. These pointers are not owned and
    // become invalid when the window closes, so a test that closes and reopens it has to come
    // through here.
    void openWindow()
    {
        rt::open(QStringLiteral("w_right_manager"));
        window = rt::findWindow(QStringLiteral("w_right_manager"));
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_NE(window, nullptr);
        dw_1 = window->control<rt::list::ListControl>(QStringLiteral("dw_1"));
        tv_1 = window->control<RightsTree>(QStringLiteral("tv_1"));
        ASSERT_NE(dw_1, nullptr);
        ASSERT_NE(tv_1, nullptr);
    }

    void press(const char* button) { window->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked")); }

    // Toggles a right the way an operator does, with a mouse click at the node's place on screen.
    // The right is looked up by its name, not by its caption.
    void rightClick(const QString& right)
    {
        QTreeWidgetItem* node = tv_1->findRight(right);
        ASSERT_NE(node, nullptr) << right.toStdString();
        // A node below a collapsed parent has no visible rectangle to click at, so the parents are
        // opened and the node is scrolled into view first.
        for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
            above->setExpanded(true);
        tv_1->scrollToItem(node);
        QTest::mouseClick(tv_1->viewport(), Qt::RightButton, {}, tv_1->visualItemRect(node).center());
    }

    // The marks as the tree shows them, saved or not.
    QStringList granted() const { return tv_1->grantedRights(); }
    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    // Ordered by id, that is in the order the rows were written, so a test can compare it directly
    // with the depth-first order of the menu.
    static QStringList storedRights(const QString& user)
    {
        QStringList rights;
        rt::SqlCursor rows = rt::sqlca().query(u"SELECT cdqx FROM qxb WHERE dm = :dm ORDER BY id",
                                               {{QStringLiteral("dm"), user}});
        while (rows.next())
            rights.append(rows.value(0).toString());
        return rights;
    }

    // Stores a user with an empty password and just the given rights, each statement committed on
    // its own. Tests call it before openWindow so that the window finds the user when it reads the
    // list.
    static void addUser(const QString& name, const QStringList& rights)
    {
        exec(QStringLiteral("INSERT INTO password (xm, mc, password, qxsz) VALUES ('%1', '%1', '', '0')").arg(name));
        for (const QString& right : rights)
            exec(QStringLiteral("INSERT INTO qxb (dm, cdqx) VALUES ('%1', '%2')").arg(name, right));
    }

    // Adds a row and types its log-in name.
    int addRow(const QString& name)
    {
        press("cb_1");
        const int row = dw_1->getRow();
        // Rows count from 1, so the new row is current when the current row equals the row count.
        // With changes pending the button asks first, and this may not hold.
        EXPECT_EQ(row, dw_1->store()->rowCount());
        EXPECT_EQ(dw_1->setText(row, u"dm", name), 1);
        return row;
    }

    // Owned here; the three pointers below belong to the window and stay null until openWindow.
    std::unique_ptr<rt::MenuItem> menu;
    rt::Window* window = nullptr;
    rt::list::ListControl* dw_1 = nullptr;
    RightsTree* tv_1 = nullptr;
};

TEST_F(RightManager, TheTreeMirrorsTheMenuByCaptionAndHoldsTheNames)
{
    openWindow();
    EXPECT_EQ(window->title(), QStringLiteral("用户权限维护"));
    ASSERT_EQ(tv_1->topLevelItemCount(), 2);
    QTreeWidgetItem* basic = tv_1->topLevelItem(0);
    EXPECT_EQ(basic->text(0), QStringLiteral("基础信息[&B]"));
    ASSERT_EQ(basic->childCount(), 3) << "a separator and what hangs below it get no node";
    EXPECT_EQ(basic->child(0)->text(0), QStringLiteral("往来单位信息 F1"));
    // The tab of the menu caption has become a blank.
    EXPECT_EQ(basic->child(1)->text(0), QStringLiteral("员工信息 Ctrl+M"));
    EXPECT_EQ(basic->child(2)->text(0), QStringLiteral("部门信息"));
    // The node shows the caption 用户与权限 but carries the item's name 权限设置, and the name is what the
    // rights table stores.
    EXPECT_EQ(RightsTree::rightName(tv_1->topLevelItem(1)->child(1)), QStringLiteral("权限设置"));
    EXPECT_TRUE(basic->isExpanded());
    EXPECT_FALSE(tv_1->topLevelItem(1)->isExpanded());
    // The first operator of a new database holds every right.
    EXPECT_EQ(dw_1->getRow(), 1);
    EXPECT_EQ(granted(), kAllRights);
    EXPECT_EQ(RightsTree::picture(basic), RightsTree::kGranted);
}

TEST_F(RightManager, ANewUserSavedUntouchedHoldsOneRowPerMenuEntry)
{
    openWindow();
    addRow(QStringLiteral("张三"));
    // A new user starts with every right marked, so saving without a click writes all seven rows.
    EXPECT_EQ(granted(), kAllRights);
    press("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kSaved});
    EXPECT_EQ(ui.dialogs.messages().at(0).title, QStringLiteral("权限维护"));
    EXPECT_EQ(storedRights(QStringLiteral("张三")), kAllRights);
    // Name and flag are joined into one value because text reads a single column.
    EXPECT_EQ(text(QStringLiteral("SELECT mc || '/' || qxsz FROM password WHERE xm = '张三'")), QStringLiteral("张三/0"))
        << "an empty person's name takes the log-in name";
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID || ' ' || JOB FROM LOG")), QStringLiteral("管理员 权限维护成功"));
    // After the save the saved user is current again, read back from the database.
    EXPECT_EQ(dw_1->store()->item(dw_1->getRow(), u"dm").toString(), QStringLiteral("张三"));
    // Reading the list back clears the change marks, so moving on after a save asks nothing.
    EXPECT_EQ(dw_1->store()->modifiedCount(), 0);
    EXPECT_FALSE(window->control<QPushButton>(QStringLiteral("cb_2"))->isEnabled());
}

TEST_F(RightManager, ARightClickOnADropDownTogglesItAndItsEntriesAndAnEntryOnlyItself)
{
    openWindow();
    rightClick(QStringLiteral("系统设置"));
    // The drop-down and its two entries are at positions 4 to 6, so the first four names remain.
    EXPECT_EQ(granted(), kAllRights.mid(0, 4));
    // The window opened the branch itself: a top node has no parents for rightClick to expand.
    EXPECT_TRUE(tv_1->topLevelItem(1)->isExpanded());
    rightClick(QStringLiteral("权限设置"));
    // Granting an entry again leaves the drop-down above it revoked.
    EXPECT_FALSE(RightsTree::isGranted(tv_1->findRight(QStringLiteral("系统设置"))));
    rightClick(QStringLiteral("基础信息"));
    // The first click revokes the whole branch and the second grants it again. The next one takes
    // out 员工信息 alone, which leaves 基础信息, its other two entries and 权限设置.
    rightClick(QStringLiteral("基础信息"));
    rightClick(QStringLiteral("员工信息"));
    const QStringList expected = {QStringLiteral("基础信息"), QStringLiteral("往来单位信息"), QStringLiteral("部门信息"),
                                  QStringLiteral("权限设置")};
    EXPECT_EQ(granted(), expected);
    // A left click changes nothing.
    QTest::mouseClick(tv_1->viewport(), Qt::LeftButton, {}, tv_1->visualItemRect(tv_1->topLevelItem(0)).center());
    EXPECT_EQ(granted(), expected);
    press("cb_3");
    // The save replaces every row of the user, those for items this menu lacks included.
    EXPECT_EQ(storedRights(QStringLiteral("管理员")), expected);
    EXPECT_EQ(granted(), expected) << "the tree is read back from what was stored";
}

// The log-in name is char(8) and the name char(10), in GBK bytes: typing stops there.
TEST_F(RightManager, TypedNamesStopAtTheirColumnsWidth)
{
    openWindow();
    QWidget* shown = window->widget()->window();
    // The window must be shown and active, because the cell editor is found through the
    // application's focus widget.
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    press("cb_1");
    const int row = dw_1->getRow();
    // Types into a cell of the current row through its real editor, so that the limit applies
    // while typing. The model counts rows from 0 and the list from 1, hence row - 1.
    const auto type = [&](const char16_t* column, const QString& typed) {
        const QModelIndex cell =
            dw_1->gridView()->model()->index(row - 1, dw_1->viewLayout()->cellIndex(QStringView(column)));
        QTest::mouseClick(dw_1->gridView()->viewport(), Qt::LeftButton, {}, dw_1->gridView()->visualRect(cell).center());
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        // One event per character, carrying the text itself, since Chinese characters have no key
        // code to press.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Moves the text from the editor into the list, where the checks below read it.
        ASSERT_EQ(dw_1->acceptText(), 1);
    };
    // Each Chinese character takes two bytes in GBK, so the ten bytes hold five of the eight
    // typed. The log-in name keeps eight of its eleven letters.
    type(u"mc", QStringLiteral("张三李四王五赵六"));
    type(u"dm", QStringLiteral("abcdefghijk"));
    EXPECT_EQ(dw_1->store()->item(row, u"dm").toString(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(dw_1->store()->item(row, u"mc").toString(), QStringLiteral("张三李四王"));
    press("cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT mc FROM password WHERE xm = 'abcdefgh'")), QStringLiteral("张三李四王"));
}

TEST_F(RightManager, APasswordEnteredIsStoredHashedAndNeverShown)
{
    // The administrator is the only user so far, so no condition is needed. He gets a real
    // password to make the empty cell below mean something.
    exec(QStringLiteral("UPDATE password SET password = '%1'").arg(common::hashPassword(QStringLiteral("old"))));
    const QString administrator = text(QStringLiteral("SELECT password FROM password WHERE xm = '管理员'"));
    openWindow();
    // The list holds an empty text although the table has a hash, so the stored value never
    // reaches the screen.
    EXPECT_EQ(dw_1->store()->item(1, u"password").toString(), QString());
    const int row = addRow(QStringLiteral("张三"));
    ASSERT_EQ(dw_1->setText(row, u"password", QStringLiteral("Pw 1")), 1);
    press("cb_3");
    const QString stored = text(QStringLiteral("SELECT password FROM password WHERE xm = '张三'"));
    EXPECT_TRUE(common::isPasswordHash(stored));
    // Typed as "Pw 1" and matched in other case and with a leading blank, so the hash is one the
    // log-in accepts.
    EXPECT_TRUE(common::passwordMatches(QStringLiteral(" pw 1"), stored));
    EXPECT_EQ(text(QStringLiteral("SELECT password FROM password WHERE xm = '管理员'")), administrator)
        << "an untouched entry keeps the stored password";
    for (int shown = 1; shown <= dw_1->store()->rowCount(); ++shown)
        EXPECT_EQ(dw_1->store()->item(shown, u"password").toString(), QString()) << shown;
    // The typed password must not end up in the log either; LIKE ignores the case of these
    // letters.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG WHERE JOB LIKE '%Pw%'")), QStringLiteral("0"));
}

TEST_F(RightManager, TheVerticalCaptionsShowWholeAndApart)
{
    openWindow();
    QList<QRect> taken;
    for (const char* name : {"st_1", "st_2", "st_3"}) {
        const auto* caption = window->control<QLabel>(QString::fromLatin1(name));
        ASSERT_NE(caption, nullptr) << name;
        // The text needs no more height than the label has; otherwise its last characters would be
        // clipped.
        EXPECT_LE(caption->sizeHint().height(), caption->height()) << name << " is cut off";
        EXPECT_TRUE(window->clientArea()->rect().contains(caption->geometry())) << name;
        // Each caption is compared with those already placed, so every pair is checked once.
        for (const QRect& other : taken)
            EXPECT_FALSE(other.intersects(caption->geometry())) << name;
        taken << caption->geometry();
    }
    const auto* hint = window->control<QLabel>(QStringLiteral("st_3"));
    // The hint is rich text. The document removes its markup, and dropping the line breaks leaves
    // the plain sentence to compare.
    QTextDocument shown;
    shown.setHtml(hint->text());
    EXPECT_EQ(shown.toPlainText().remove(u'\n').remove(QChar::LineSeparator), QStringLiteral("点击鼠标右键进行选择,然后保存"));
}

TEST_F(RightManager, ATypedPasswordStaysMaskedOnceTheCellIsLeftAndAfterTheSave)
{
    openWindow();
    const int row = addRow(QStringLiteral("张三"));
    // Reads the display text of the grid cell, which is what the operator sees, while the store
    // keeps the typed text until the save.
    const auto shownPassword = [&](int at) {
        const QAbstractItemModel* grid = dw_1->gridView()->model();
        return grid->index(at - 1, dw_1->viewLayout()->cellIndex(u"password")).data().toString();
    };
    QApplication::setActiveWindow(window->widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    dw_1->setFocus();
    // Moving to the column opens its editor and gives it the focus, so the focus widget is the
    // password field.
    ASSERT_EQ(dw_1->setColumn(u"password"), 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    QTest::keyClicks(editor, QStringLiteral("Pw 1"));
    // Tab leaves the cell, which passes the text on to the store and puts the grid's own display
    // in place of the editor.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(dw_1->store()->item(row, u"password").toString(), QStringLiteral("Pw 1"));
    // "Pw 1" has four characters, the blank included, and shows as four stars.
    EXPECT_EQ(shownPassword(row), QStringLiteral("****"));

    press("cb_3");
    for (int shown = 1; shown <= dw_1->store()->rowCount(); ++shown)
        EXPECT_FALSE(shownPassword(shown).contains(QStringLiteral("Pw"))) << shown;
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("pw 1"),
                                        text(QStringLiteral("SELECT password FROM password WHERE xm = '张三'"))));
}

// One way for the database to refuse a save: name becomes the test's suffix, trigger is the
// statement that causes the refusal, and firstMessage is how the text before the general failure
// notice begins.
struct RefusalCase {
    const char* name;
    const char* trigger;
    const char* firstMessage;
};

class RefusedSaves : public RightManager, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedSaves, LeaveTheRightsAndTheUsersAsTheyWere)
{
    exec(QString::fromUtf8(GetParam().trigger));
    const QStringList before = storedRights(QStringLiteral("管理员"));
    openWindow();
    ASSERT_EQ(dw_1->setText(1, u"mc", QStringLiteral("老板")), 1);
    // No to the question of the row change: the changed name stays in the list, and the
    // save of the new user writes it too.
    ui.dialogs.answer(2);
    addRow(QStringLiteral("张三"));
    press("cb_3");
    const QStringList texts = ui.dialogs.messageTexts();
    // In order: the question of the row change, the reason of the failure and the general notice.
    ASSERT_EQ(texts.size(), 3);
    // Compared by its beginning only, so a case need not spell out details that follow, such as
    // the database's own error text.
    EXPECT_TRUE(texts.at(1).startsWith(QString::fromUtf8(GetParam().firstMessage))) << texts.at(1).toStdString();
    EXPECT_EQ(texts.at(2), kFailed);
    // Both given without an icon: the information icon.
    EXPECT_EQ(ui.dialogs.messages().at(1).icon, rt::MessageIcon::Information);
    EXPECT_EQ(ui.dialogs.messages().at(2).icon, rt::MessageIcon::Information);
    // The administrator's rights and name and the new user are checked together, because the save
    // is one unit: a refusal anywhere has to take back everything written before it.
    EXPECT_EQ(storedRights(QStringLiteral("管理员")), before);
    EXPECT_TRUE(storedRights(QStringLiteral("张三")).isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(xm || ':' || mc) FROM password")), QStringLiteral("管理员:系统管理员"));
    // The failure is logged although the save was rolled back, so this entry must not be part of
    // the undone work.
    EXPECT_EQ(text(QStringLiteral("SELECT JOB FROM LOG")), QStringLiteral("权限维护失败"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSaves,
    ::testing::Values(
        RefusalCase{"ARightRefused",
                    "CREATE TRIGGER qxb_refused BEFORE INSERT ON qxb WHEN new.cdqx = '部门信息' "
                    "BEGIN SELECT RAISE(ABORT, 'no more rights'); END",
                    "保存权限过程发生错误, 错误信息: "},
        RefusalCase{"AUserRefused",
                    "CREATE TRIGGER password_refused BEFORE INSERT ON password "
                    "BEGIN SELECT RAISE(ABORT, 'no more users'); END",
                    "注意：登录名和姓名不能为空。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RightManager, WithoutTheModifyRightStoredUsersStayAsTheyAreWhileNewOnesMayBeAdded)
{
    common::globals().uxgqx = QStringLiteral("0");
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志")});
    openWindow();
    // A revoked right of a stored user.
    rightClick(QStringLiteral("系统设置"));
    press("cb_3");
    // A changed name of a stored user.
    ASSERT_EQ(dw_1->setText(1, u"mc", QStringLiteral("老板")), 1);
    press("cb_3");
    press("cb_2");
    // Three presses give three refusals. The right is checked before any question, so no answer is
    // queued.
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备修改数据权限"),
                                                      QStringLiteral("你不具备删除数据权限")}));
    EXPECT_EQ(storedRights(QStringLiteral("管理员")).size(), text(QStringLiteral("SELECT count(*) FROM qxb WHERE dm = '管理员'")).toInt());
    EXPECT_TRUE(storedRights(QStringLiteral("管理员")).contains(QStringLiteral("系统设置")));
    EXPECT_EQ(text(QStringLiteral("SELECT mc FROM password WHERE xm = '管理员'")), QStringLiteral("系统管理员"));
}

TEST_F(RightManager, WithoutTheModifyRightANewUserIsStillSaved)
{
    common::globals().uxgqx = QStringLiteral("0");
    openWindow();
    addRow(QStringLiteral("张三"));
    // Revokes the first branch, positions 0 to 3, and leaves the three rights from position 4 on.
    rightClick(QStringLiteral("基础信息"));
    press("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kSaved});
    EXPECT_EQ(storedRights(QStringLiteral("张三")), kAllRights.mid(4));
}

TEST_F(RightManager, DeletingAUserRemovesHisRowAndRightsOnly)
{
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志"), QStringLiteral("权限设置")});
    // A right stored under the name with blanks around it. The tree does not show it for 李四, but
    // the deletion has to remove it with his other rights.
    exec(QStringLiteral("INSERT INTO qxb (dm, cdqx) VALUES (' 李四 ', '部门信息')"));
    const QStringList administrator = storedRights(QStringLiteral("管理员"));
    openWindow();
    ASSERT_EQ(dw_1->setRow(2), 1);
    EXPECT_EQ(granted(), (QStringList{QStringLiteral("系统日志"), QStringLiteral("权限设置")}));
    // No for the first press, which must leave the user in place, and Yes for the second.
    ui.dialogs.answer(2).answer(1);
    press("cb_2");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password WHERE xm = '李四'")), QStringLiteral("1"));
    press("cb_2");
    const auto messages = ui.dialogs.messages();
    // Two questions and one success notice; the refused deletion adds no text of its own.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].title, QStringLiteral("用户维护"));
    EXPECT_EQ(messages[0].text, QStringLiteral("请确认是否删除当前记录?"));
    EXPECT_EQ(messages[2].text, kSaved);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password WHERE xm = '李四'")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM qxb WHERE trim(dm) = '李四'")), QStringLiteral("0"));
    EXPECT_EQ(storedRights(QStringLiteral("管理员")), administrator);
    EXPECT_EQ(dw_1->store()->rowCount(), 1);
    EXPECT_EQ(dw_1->getRow(), 1);
    EXPECT_EQ(granted(), kAllRights) << "the tree follows the row that became current";
    EXPECT_TRUE(window->control<QPushButton>(QStringLiteral("cb_2"))->isEnabled());
}

TEST_F(RightManager, ADeletionStoresThePasswordOfAUserAddedMeanwhile)
{
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志")});
    openWindow();
    // 张三 becomes the third row, after the administrator and 李四.
    const int row = addRow(QStringLiteral("张三"));
    ASSERT_EQ(dw_1->setText(row, u"password", QStringLiteral("secret")), 1);
    // No to the row change: the new row stays in the list, unsaved.
    ui.dialogs.answer(2).answer(1);
    ASSERT_EQ(dw_1->setRow(2), 1);
    // The deletion saves the whole list, so the unsaved row of 张三 is written with it. His password
    // must take the same way through the hash as in an ordinary save.
    press("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password WHERE xm = '李四'")), QStringLiteral("0"));
    const QString stored = text(QStringLiteral("SELECT password FROM password WHERE xm = '张三'"));
    EXPECT_TRUE(common::isPasswordHash(stored)) << "written with the deletion, hashed: " << stored.toStdString();
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("secret"), stored));
}

TEST_F(RightManager, ARowChangeWithPendingTogglesAsksAndCancelKeepsThem)
{
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志")});
    openWindow();
    rightClick(QStringLiteral("系统设置"));
    const QStringList toggled = granted();
    // Of the three buttons, 1 is Yes, 2 is No and 3 is Cancel. The first row change is cancelled
    // and the second drops the changes.
    ui.dialogs.answer(3).answer(2);
    // A row change that is held back gives -1 and one that takes place gives 1.
    EXPECT_EQ(dw_1->setRow(2), -1);
    EXPECT_EQ(dw_1->getRow(), 1);
    EXPECT_EQ(granted(), toggled);
    const auto question = ui.dialogs.messages().at(0);
    EXPECT_EQ(question.title, QStringLiteral("保存数据？"));
    EXPECT_EQ(question.text, QStringLiteral("数据已被修改，是否保存?"));
    EXPECT_EQ(question.buttons, rt::MessageButtons::YesNoCancel);
    // No drops the toggles and shows the other user.
    EXPECT_EQ(dw_1->setRow(2), 1);
    EXPECT_EQ(granted(), QStringList{QStringLiteral("系统日志")});
    EXPECT_EQ(storedRights(QStringLiteral("管理员")).size(), text(QStringLiteral("SELECT count(*) FROM qxb WHERE dm = '管理员'")).toInt());
    EXPECT_TRUE(storedRights(QStringLiteral("管理员")).contains(QStringLiteral("系统设置")));
}

TEST_F(RightManager, AddingWithPendingChangesAsksFirst)
{
    openWindow();
    rightClick(QStringLiteral("系统设置"));
    const QStringList toggled = granted();
    // Cancel: the empty row is appended, the administrator stays current with his marks.
    ui.dialogs.answer(3);
    press("cb_1");
    EXPECT_EQ(dw_1->store()->rowCount(), 2);
    // The list has grown to two rows while the first is still current, so a test must not take the
    // last row for the current one here.
    EXPECT_EQ(dw_1->getRow(), 1);
    EXPECT_EQ(granted(), toggled);
    // Yes: the toggles are saved, and the user added after the save is offered every right.
    ui.dialogs.answer(1);
    press("cb_1");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_FALSE(storedRights(QStringLiteral("管理员")).contains(QStringLiteral("系统设置")));
    EXPECT_EQ(dw_1->getRow(), dw_1->store()->rowCount());
    // The row has not been typed into yet.
    EXPECT_EQ(dw_1->store()->rowStatus(dw_1->getRow()), rt::list::RowStatus::New);
    EXPECT_EQ(granted(), kAllRights);
}

// A right toggled with the mouse, then a click that leaves the user: another user's row,
// 增加 or 返回. The question comes first and, on Yes, "存盘成功！" while the user is still
// current; only then does the click go on. 删除 asks its own question, then saves without
// the removed row.
TEST_F(RightManager, AClickThatLeavesTheUserAsksSavesAndThenGoesOn)
{
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志")});
    const QString pending = QStringLiteral("数据已被修改，是否保存?@管理员");
    const QString saved = kSaved + QStringLiteral("@管理员");
    // What one click should lead to: the boxes in their order, each with the user who was current
    // when it appeared, and where the window stands afterwards. An empty name stands for the newly
    // added row.
    struct Case {
        const char* clicked;   // a button, or "row" for 李四's row
        QStringList heard;     // each box's text @ the user current as it shows
        QString after;         // the current user afterwards, or "closed"
    } cases[] = {
        {"row", {pending, saved}, QStringLiteral("李四")},
        {"cb_1", {pending, saved}, QString()},
        {"cb_4", {pending, saved}, QStringLiteral("closed")},
        {"cb_2", {QStringLiteral("请确认是否删除当前记录?@管理员"), kSaved + QStringLiteral("@李四")}, QStringLiteral("李四")},
    };
    // OK boxes are no longer closed by themselves, so the success notice reaches the recording
    // function below too.
    ui.dialogs.acknowledgeOkMessages(false);
    for (const Case& c : cases) {
        const std::string_view clicked(c.clicked);
        openWindow();
        QWidget* shown = window->widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        // Looks for the window before touching dw_1, since the control is gone once the window has
        // closed.
        const auto current = [this] {
            if (!rt::findWindow(QStringLiteral("w_right_manager")))
                return QStringLiteral("closed");
            return dw_1->store()->item(dw_1->getRow(), u"dm").toString();
        };
        QStringList heard;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            // The current user is read while the box is up. That is how the test tells a save
            // before the move from one after it.
            heard << request.text + u'@' + current();
            return rt::DialogReply{1, {}};   // Yes, OK
        });
        // The deletion is tried without a pending toggle, so its own question is the only one. In
        // the other cases the toggle is saved each time, so it revokes and grants the branch by
        // turns; any change will do.
        if (clicked != "cb_2")
            rightClick(QStringLiteral("系统设置"));
        if (clicked == "row") {
            // The search counts rows from 1 and the model from 0.
            const int row = dw_1->store()->find(QStringLiteral("dm = '李四'"), 1, dw_1->store()->rowCount());
            const QModelIndex cell = dw_1->gridView()->model()->index(row - 1, dw_1->viewLayout()->cellIndex(u"mc"));
            QTest::mouseClick(dw_1->gridView()->viewport(), Qt::LeftButton, {}, dw_1->gridView()->visualRect(cell).center());
        } else {
            // A mouse click rather than press, so that the click passes through the button itself
            // as an operator's does.
            QTest::mouseClick(window->control<QWidget>(QString::fromLatin1(c.clicked)), Qt::LeftButton);
        }
        EXPECT_EQ(heard.join(u'|').toStdString(), c.heard.join(u'|').toStdString()) << c.clicked;
        EXPECT_EQ(current().toStdString(), c.after.toStdString()) << c.clicked;
        // Whatever is still pending is dropped at closing.
        ui.dialogs.answerWith([](const rt::DialogRequest&) { return rt::DialogReply{2, {}}; });
        if (rt::findWindow(QStringLiteral("w_right_manager")))
            rt::close(window);
        // The recording function refers to variables of this pass and must not outlast it. The
        // closing has set a function without such references, and this removes that one too.
        ui.dialogs.answerWith({});
        // Removes what a pass has added, so the next one starts with the same two users.
        exec(QStringLiteral("DELETE FROM password WHERE xm NOT IN ('管理员', '李四')"));
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password WHERE xm = '管理员'")), QStringLiteral("0"));
}

TEST_F(RightManager, YesToTheRowChangeSavesAndThenMovesOn)
{
    addUser(QStringLiteral("李四"), {QStringLiteral("系统日志")});
    openWindow();
    rightClick(QStringLiteral("系统设置"));
    ui.dialogs.answer(1);
    // The move succeeds only after the save: the notice is the last message, and the tree already
    // shows the other user.
    EXPECT_EQ(dw_1->setRow(2), 1);
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_FALSE(storedRights(QStringLiteral("管理员")).contains(QStringLiteral("系统设置")));
    EXPECT_EQ(dw_1->store()->item(dw_1->getRow(), u"dm").toString(), QStringLiteral("李四"));
    EXPECT_EQ(granted(), QStringList{QStringLiteral("系统日志")});
}

TEST_F(RightManager, ClosingWithChangesAsksAndCancelKeepsTheWindowOpen)
{
    openWindow();
    rightClick(QStringLiteral("系统设置"));
    // Cancel for the first press and Yes for the second. After that the window is closed, so the
    // test finds it by name and no longer uses the pointer.
    ui.dialogs.answer(3).answer(1);
    press("cb_4");
    ASSERT_TRUE(window->isOpen());
    press("cb_4");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_right_manager")), nullptr);
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_FALSE(storedRights(QStringLiteral("管理员")).contains(QStringLiteral("系统设置")));
}

TEST_F(RightManager, AUserWithoutALogInNameIsNotSaved)
{
    openWindow();
    press("cb_1");
    // The new row is still untouched, and saving it has to be refused just like one with a
    // person's name but a log-in name of blanks. That makes the two equal messages.
    press("cb_3");
    const int row = dw_1->getRow();
    ASSERT_EQ(dw_1->setText(row, u"mc", QStringLiteral("无名")), 1);
    ASSERT_EQ(dw_1->setText(row, u"dm", QStringLiteral("  ")), 1);
    press("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList(2, QStringLiteral("注意：登录名和姓名不能为空。")));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password")), QStringLiteral("1"));
    // No rights may be left behind under an empty or missing name either.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM qxb WHERE trim(dm) = '' OR dm IS NULL")), QStringLiteral("0"));
    // Named, the same row is saved.
    ASSERT_EQ(dw_1->setText(row, u"dm", QStringLiteral("王五")), 1);
    press("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kSaved);
    EXPECT_EQ(text(QStringLiteral("SELECT mc FROM password WHERE xm = '王五'")), QStringLiteral("无名"));
}

TEST_F(RightManager, WithNoUserTheTreeShowsNothingGrantedAndSaveDoesNothing)
{
    // Takes even the administrator away, so the list has no current row when the window opens.
    exec(QStringLiteral("DELETE FROM password"));
    openWindow();
    EXPECT_TRUE(granted().isEmpty());
    press("cb_3");
    press("cb_2");
    EXPECT_TRUE(ui.dialogs.messages().empty());
    // The early return must not leave the waiting window standing.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_wait")), nullptr);
}

TEST_F(RightManager, TheSavedRightsAreTheMenuOfTheUsersNextLogIn)
{
    openWindow();
    addRow(QStringLiteral("张三"));
    // Revokes the first branch with its entries, then grants 部门信息 alone, so an allowed entry sits
    // below a forbidden drop-down.
    rightClick(QStringLiteral("基础信息"));
    rightClick(QStringLiteral("部门信息"));
    press("cb_3");
    // Stands in for the next log-in: the rights are read for the user named in the globals and
    // applied to the same menu the window worked on.
    common::globals().uname = QStringLiteral("张三");
    common::MenuItemTree tree(*menu);
    common::gf_menu_rights(tree);
    EXPECT_FALSE(menu->find(QStringLiteral("基础信息"))->isEnabled());
    EXPECT_FALSE(menu->find(QStringLiteral("员工信息"))->isEnabled());
    // The entry stays enabled by its own right, although its drop-down is disabled.
    EXPECT_TRUE(menu->find(QStringLiteral("部门信息"))->isEnabled());
    EXPECT_TRUE(menu->find(QStringLiteral("权限设置"))->isEnabled());
}

} // namespace

namespace {

// The window over the frame's own main menu.
class RightManagerOnTheMainMenu : public RightManager {
protected:
    void SetUp() override
    {
        // The base enters its small menu in the globals. The main menu is created afterwards
        // because it takes that place itself, as the test checks before opening the window.
        RightManager::SetUp();
        mainMenu = std::make_unique<app::m_main>();
        mainMenu->forEachDescendant([&](rt::MenuItem& item) {
            bool shown = true;
            // Climbs from the item to the root and leaves it out when it or anything above it is a
            // separator, the same rule the tree follows.
            for (const rt::MenuItem* at = &item; at && at != mainMenu.get(); at = at->parentItem())
                shown &= !at->isSeparator();
            if (shown)
                entries.append(item.name());
        });
    }

    void TearDown() override
    {
        // As in the base, windows and globals are finished with before the menu is destroyed.
        RightManager::TearDown();
        mainMenu.reset();
    }

    std::unique_ptr<app::m_main> mainMenu;
    QStringList entries;  // every entry but the separators, depth first
};

TEST_F(RightManagerOnTheMainMenu, ShowsEveryEntryAndANewUserGetsARowForEach)
{
    ASSERT_EQ(common::globals().m_main.data(), mainMenu.get());
    openWindow();
    EXPECT_EQ(tv_1->topLevelItemCount(), 8);
    EXPECT_EQ(tv_1->findRight(QStringLiteral("权限设置"))->text(0), QStringLiteral("用户与权限"));
    // One name is the beginning of the other, so the search must compare whole names to find two
    // different nodes.
    EXPECT_NE(tv_1->findRight(QStringLiteral("客户对帐单")), tv_1->findRight(QStringLiteral("客户对帐单0")));
    // The rights of page entries whose menu entries the bar does not show are offered all the same.
    for (const char* right : {"成品拆分", "成品组装", "现金流水帐", "外出服务记录"}) {
        const QTreeWidgetItem* node = tv_1->findRight(QString::fromUtf8(right));
        ASSERT_NE(node, nullptr) << right;
        EXPECT_EQ(node->text(0), QString::fromUtf8(right));
    }
    // The first operator of a new database holds exactly the menu's rights.
    EXPECT_EQ(sorted(granted()), sorted(entries));
    addRow(QStringLiteral("张三"));
    press("cb_3");
    // Compared unsorted: the save writes one row per entry in the menu's depth-first order.
    EXPECT_EQ(storedRights(QStringLiteral("张三")), entries);
}

} // namespace
