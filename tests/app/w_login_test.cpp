// The log-in window on a new database: the names it lists, the password check, the three
// attempts, the globals a log-in sets and the frame it opens.
#include "app/database_file.h"
#include "app/register_app_windows.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/rights/hash_password.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/picture_button.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using rt::widgets::DropDownListBox;
using rt::widgets::SingleLineEdit;

// The two refusals the log-in window can give in these tests. They are compared to the letter, so
// a change of wording in the window has to be made here too.
const QString kWrong = QStringLiteral("密码错误请重新输入!");
const QString kEmptyName = QStringLiteral("登录名文本框内不能为空!");

// Each test gets a new database and cleared globals, adds the users it needs, and drives w_login
// inside withLogin. What the log-in did is then read from the globals, the recorded messages,
// sentNames and the open windows.
class LogIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a test, so they are cleared before and after each one; a name or
        // right set by one log-in must not satisfy the checks of the next.
        common::globals() = {};
        // rt::open is given only the name w_login, so the window classes have to be registered
        // before a test opens it.
        app::registerAppWindows(rt::windowClasses());
        ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
        // Stands in for the procedure that is called with the name at log-in and records its
        // argument. It holds a pointer to this fixture, so it must not be called once the test is
        // over.
        rt::sqlca().procedures().add(QStringLiteral("p_senduname"), {QStringLiteral("name")},
                                     [this](rt::Transaction&, const QList<rt::Value>& arguments) {
                                         sentNames << arguments.value(0).toString();
                                         return rt::ProcedureResult{};
                                     });
        ui.dialogs.acknowledgeOkMessages();
    }
    void TearDown() override
    {
        // Windows go first, while the connection they may still use is open.
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
        common::globals() = {};
    }

    // Adds a row with the same text as xm and mc. The password is stored hashed, never as given.
    // The commit keeps the row whatever a log-in rolls back afterwards.
    void addUser(const QString& xm, const QString& password, const QString& qxsz)
    {
        ASSERT_TRUE(rt::sqlca()
                        .execute(u"INSERT INTO password (xm, mc, password, qxsz) VALUES (?, ?, ?, ?)",
                                 rt::SqlParams::positional({xm, xm, common::hashPassword(password), qxsz}))
                        .ok());
        ASSERT_TRUE(rt::sqlca().commit().ok());
    }

    // Opens w_login and runs `steps` on it while it waits for the operator; a window still
    // open at their end fails the test.
    void withLogin(const std::function<void(rt::Window&)>& steps)
    {
        // If the window never opened, the steps and all their expectations would be skipped in
        // silence; this flag turns that into a failure.
        bool ran = false;
        // Has to be set up before the open call, which does not return until the window has
        // closed. For the same reason the steps may safely refer to local variables of the test.
        ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
            ran = true;
            steps(login);
        });
        rt::open(QStringLiteral("w_login"));
        EXPECT_TRUE(ran);
    }

    // Enters a name and a password and confirms with the log-in button p_2, without any key
    // events. It does not check the outcome, and the window may be closed when it returns.
    static void attempt(rt::Window& login, const QString& name, const QString& password)
    {
        // The operator picks a listed name; an unlisted one is shown as the box's text.
        auto* names = login.control<DropDownListBox>(QStringLiteral("ddlb_1"));
        names->setText(name);
        // Positions in the list start at 1. The loop does not stop at a match, so of several equal
        // names the last is selected. A null name equals an empty one, so an empty entry in the
        // list is found too.
        for (int position = 1; position <= names->totalItems(); ++position)
            if (names->itemText(position) == name)
                names->selectItem(position);
        login.control<SingleLineEdit>(QStringLiteral("sle_pa"))->setText(password);
        login.triggerEvent(QStringLiteral("p_2"), QStringLiteral("clicked"));
    }

    // w_main is the frame that a successful log-in opens.
    bool frameOpen() const { return rt::findWindow(QStringLiteral("w_main")) != nullptr; }

    QTemporaryDir folder;
    rt::testing::UiTestScope ui;
    // Names handed to p_senduname, in order of the calls. It stays empty as long as nobody gets
    // in.
    QStringList sentNames;
};

TEST_F(LogIn, ListsTheUsersAsStoredAndPreselectsTheFirst)
{
    // The new database already has 管理员, so these two make three. The order 管理员, 张三, 艾米 is neither
    // that of the character codes, which would put 张三 first, nor that of pinyin, which would put
    // 艾米 first, so a sorted list would fail.
    addUser(QStringLiteral("张三"), QStringLiteral("a"), QStringLiteral("0"));
    addUser(QStringLiteral("艾米"), QStringLiteral("b"), QStringLiteral("0"));
    withLogin([](rt::Window& login) {
        auto* names = login.control<DropDownListBox>(QStringLiteral("ddlb_1"));
        // Inside the steps a fatal assertion leaves only the lambda. The window then stays open,
        // which fails the test as well.
        ASSERT_EQ(names->totalItems(), 3);
        EXPECT_EQ(names->itemText(1), QStringLiteral("管理员"));
        EXPECT_EQ(names->itemText(2), QStringLiteral("张三"));
        EXPECT_EQ(names->itemText(3), QStringLiteral("艾米"));
        EXPECT_EQ(names->text(), QStringLiteral("管理员"));
        EXPECT_EQ(login.control<SingleLineEdit>(QStringLiteral("sle_pa"))->echoMode(), QLineEdit::Password);
        // p_3 cancels. The steps have to end by closing the window one way or another.
        login.triggerEvent(QStringLiteral("p_3"), QStringLiteral("clicked"));
    });
    EXPECT_FALSE(frameOpen()) << "cancel opens nothing";
    EXPECT_TRUE(rt::openWindows().windows().isEmpty());
}

TEST_F(LogIn, TheFirstOperatorWithTheEmptyPasswordReachesTheFrame)
{
    // Set to 0 beforehand, so that the 1 expected below can only come from the log-in.
    common::globals().uxgqx = QStringLiteral("0");
    withLogin([](rt::Window& login) {
        // Nothing is entered first: the preselected name and the untouched password box are
        // enough.
        login.triggerEvent(QStringLiteral("p_2"), QStringLiteral("clicked"));
        EXPECT_FALSE(login.isOpen());
    });
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_TRUE(frameOpen());
    EXPECT_EQ(common::globals().uname, QStringLiteral("管理员"));
    EXPECT_EQ(common::globals().uxgqx, QStringLiteral("1"));
    EXPECT_EQ(sentNames, QStringList{QStringLiteral("管理员")});
}

TEST_F(LogIn, AnEmptyNameUsesNoAttempt)
{
    addUser(QStringLiteral("张三"), QStringLiteral("pw"), QStringLiteral("0"));
    // A user with an empty name and the very password typed below. The refusal must therefore come
    // from the name being empty, not from a missing user or a password that does not match.
    addUser(QString(""), QStringLiteral("x"), QStringLiteral("1"));
    withLogin([](rt::Window& login) {
        // Five refusals are more than the three attempts allowed, so if they counted, the right
        // password further down would come too late.
        for (int i = 0; i < 5; ++i)
            attempt(login, QString(), QStringLiteral("x"));
        attempt(login, QStringLiteral("张三"), QStringLiteral("wrong"));
        attempt(login, QStringLiteral("张三"), QStringLiteral("wrong"));
        attempt(login, QStringLiteral("张三"), QStringLiteral("pw"));
    });
    // Five times the empty name, then two wrong passwords. The third counted attempt succeeds and
    // adds no message.
    QStringList expected(5, kEmptyName);
    expected << kWrong << kWrong;
    EXPECT_EQ(ui.dialogs.messageTexts(), expected);
    for (const rt::DialogRequest& message : ui.dialogs.messages()) {
        EXPECT_EQ(message.title, QStringLiteral("请注意:"));
        EXPECT_EQ(message.icon, rt::MessageIcon::Exclamation);
    }
    EXPECT_TRUE(frameOpen()) << "the third attempt was still one";
    EXPECT_EQ(common::globals().uname, QStringLiteral("张三"));
}

TEST_F(LogIn, ThreeWrongPasswordsAndTheNextConfirmationEndsTheProgram)
{
    addUser(QStringLiteral("张三"), QStringLiteral("pw"), QStringLiteral("1"));
    withLogin([](rt::Window& login) {
        // Uses up the three attempts. Each is answered with a message and leaves the window open;
        // only the next confirmation closes it.
        for (int i = 0; i < 3; ++i) {
            attempt(login, QStringLiteral("张三"), QStringLiteral("nope"));
            ASSERT_TRUE(login.isOpen());
            EXPECT_EQ(login.control<SingleLineEdit>(QStringLiteral("sle_pa"))->text(), QStringLiteral("nope"))
                << "the typed password stays";
        }
        // The password is right this time, yet it is no longer looked at: the window closes, no
        // frame opens and no name is sent.
        attempt(login, QStringLiteral("张三"), QStringLiteral("pw"));
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList(3, kWrong)) << "the fourth press closes without a message";
    EXPECT_FALSE(frameOpen());
    EXPECT_TRUE(rt::openWindows().windows().isEmpty());
    EXPECT_TRUE(common::globals().uname.isEmpty());
    // This user's qxsz is 1, so a 0 here shows that no rights were taken over from the row.
    EXPECT_EQ(common::globals().uxgqx, QStringLiteral("0"));
    EXPECT_TRUE(sentNames.isEmpty());
}

// Describes several password rows under one name. The lists rights and passwords belong together
// by position and must have the same length, because the test reads both with one index.
struct RightsCase {
    const char* name;
    QStringList rights;     // qxsz of rows of the same name, all with the password "pw"
    QStringList passwords;  // their passwords
    const char* uxgqx;
};

class RightsOfALogIn : public LogIn, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RightsOfALogIn, TakeTheGreatestRightsValueOfTheRowsThatVerify)
{
    const RightsCase& rights = GetParam();
    for (int i = 0; i < rights.rights.size(); ++i)
        addUser(QStringLiteral("李四"), rights.passwords.at(i), rights.rights.at(i));
    // Typed with blanks around it and a capital letter, it still has to match rows stored as pw
    // and as PW.
    withLogin([](rt::Window& login) { attempt(login, QStringLiteral("李四"), QStringLiteral(" Pw ")); });
    // A row that does not verify causes no message as long as another row of the same name does.
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_EQ(common::globals().uxgqx, QString::fromLatin1(rights.uxgqx));
}

// With rights 0 and 1 both verifying, the greater one, 1, is taken. When the row with 1 has
// another password it does not count and the result is 0. A value of 2 does not give the rights of
// 1 but ends as 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, RightsOfALogIn,
    ::testing::Values(RightsCase{"BothVerify", {"0", "1"}, {"pw", "pw"}, "1"},
                      RightsCase{"OnlyTheLesserVerifies", {"0", "1"}, {"pw", "other"}, "0"},
                      RightsCase{"One", {"1"}, {"PW"}, "1"},
                      RightsCase{"AnotherValue", {"2"}, {"pw"}, "0"},
                      RightsCase{"Null", {""}, {"pw"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogIn, ANameStoredWithBlanksMatchesAndKeepsThemInUname)
{
    // The blanks are part of the stored name. Unlike those around a typed password, they must
    // survive into uname and into the name sent.
    addUser(QStringLiteral(" 王五 "), QStringLiteral("pw"), QStringLiteral("0"));
    withLogin([](rt::Window& login) { attempt(login, QStringLiteral(" 王五 "), QStringLiteral("pw")); });
    EXPECT_EQ(common::globals().uname, QStringLiteral(" 王五 "));
    EXPECT_EQ(sentNames, QStringList{QStringLiteral(" 王五 ")});
}

TEST_F(LogIn, TheCompanyRowFillsTheGlobalsAndANullFooterGetsTheReminder)
{
    // Makes one footer column NULL and the next one empty, since the two are treated differently:
    // the NULL is replaced by the reminder, the empty text is kept.
    ASSERT_TRUE(rt::sqlca().execute(u"UPDATE dwxx SET dwmc = '华信通讯', gsdm = 'HX', lxdh = '021-1234', yw1 = NULL,"
                                    u" yw2 = ''").ok());
    ASSERT_TRUE(rt::sqlca().commit().ok());
    withLogin([](rt::Window& login) {
        // A refused attempt comes first on purpose: the company name must already be in the
        // globals before anybody is logged in.
        attempt(login, QStringLiteral("管理员"), QStringLiteral("wrong"));
        EXPECT_EQ(common::globals().ugsmc, QStringLiteral("华信通讯")) << "loaded also when the password is wrong";
        attempt(login, QStringLiteral("管理员"), QString());
    });
    const common::AppGlobals& g = common::globals();
    EXPECT_EQ(g.ugsdm, QStringLiteral("HX"));
    EXPECT_EQ(g.ulxdh, QStringLiteral("021-1234"));
    EXPECT_EQ(g.uyw1, QStringLiteral("温馨提醒：“客户请收到货后认真核对型号数量颜色，如有差异请在12小时内致电我司， "
                                     "逾期不予受理。谢谢!"));
    // Not null but empty: the column's own value arrived and was not taken for a missing one.
    EXPECT_FALSE(g.uyw2.isNull());
    EXPECT_TRUE(g.uyw2.isEmpty()) << "an empty footer is not replaced";
}

TEST_F(LogIn, TheNameSentAtLogInIsCommitted)
{
    // Registered under the same name as the recorder from SetUp, and takes its place for this
    // test. It writes the name to the database through the connection it is called on and does not
    // commit.
    rt::sqlca().procedures().add(QStringLiteral("p_senduname"), {QStringLiteral("name")},
                                 [](rt::Transaction& on, const QList<rt::Value>& arguments) {
                                     on.execute(u"UPDATE dwxx SET lxr = ?", rt::SqlParams::positional({arguments.value(0)}));
                                     return rt::ProcedureResult{};
                                 });
    withLogin([](rt::Window& login) { attempt(login, QStringLiteral("管理员"), QString()); });
    // Throws away whatever is still pending. The name can be read back afterwards only if the
    // log-in committed after calling the procedure.
    rt::sqlca().rollback();
    rt::Value lxr;
    ASSERT_TRUE(rt::sqlca().selectInto(u"SELECT lxr FROM dwxx", {}, {&lxr}).ok());
    EXPECT_EQ(lxr.toString(), QStringLiteral("管理员"));
}

TEST_F(LogIn, EnterInThePasswordBoxLogsIn)
{
    // The first name is preselected and its password is empty, so Enter alone is enough to get in.
    withLogin([](rt::Window& login) {
        auto* password = login.control<SingleLineEdit>(QStringLiteral("sle_pa"));
        QTest::keyClick(password, Qt::Key_Return);
        QApplication::processEvents();   // the log-in runs once the box has handled the key
    });
    EXPECT_TRUE(frameOpen());
}

// The log-in that Enter in the password box starts runs once the box has handled the key: its
// message is not shown from inside the key's delivery.
TEST_F(LogIn, EnterInThePasswordBoxLogsInOnceTheBoxHasHandledTheKey)
{
    withLogin([this](rt::Window& login) {
        auto* password = login.control<SingleLineEdit>(QStringLiteral("sle_pa"));
        password->setText(QStringLiteral("nope"));
        // Receiver of the connection below. When it goes out of scope the connection ends, so the
        // lambda cannot run later with references to variables that are gone.
        QObject watch;
        // Stays at -1 if the signal never comes, which keeps that apart from the expected 0, a
        // signal with no message told yet.
        int toldWhenHandled = -1;
        // Qt calls directly connected slots in the order they were connected, and the window made
        // its connections earlier. Had it shown the refusal straight from this signal, the count
        // taken here would be 1.
        QObject::connect(password, &QLineEdit::returnPressed, &watch,
                         [&] { toldWhenHandled = int(ui.dialogs.messages().size()); });
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_EQ(toldWhenHandled, 0);
        // Lets the waiting log-in run; only now may its message appear.
        QApplication::processEvents();
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kWrong});
        EXPECT_TRUE(login.isOpen());
        // cb_2 closes the window without logging in.
        login.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    EXPECT_FALSE(frameOpen());
}

TEST_F(LogIn, EnterInTheNameListMovesOnToThePassword)
{
    withLogin([](rt::Window& login) {
        auto* names = login.control<DropDownListBox>(QStringLiteral("ddlb_1"));
        // Asked for explicitly, so that this test does not depend on where the focus is when the
        // window opens.
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Return);
        EXPECT_TRUE(login.isOpen()) << "Enter in the list does not log in";
        // Without an active window there is no focus widget; the edit holds the focus to come.
        QWidget* password = login.control(QStringLiteral("sle_pa"));
        EXPECT_TRUE(password->hasFocus() || password->window()->focusWidget() == password);
        login.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    EXPECT_FALSE(frameOpen());
}

TEST_F(LogIn, ItOpensWithTheKeyboardOnTheNameListWhereEnterMovesOnToThePassword)
{
    withLogin([](rt::Window& login) {
        QWidget* shown = login.widget()->window();
        // QApplication::focusWidget gives null as long as no window of the program is active, so
        // the checks on it need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QWidget* typedIn = QApplication::focusWidget();
        EXPECT_EQ(typedIn, login.control(QStringLiteral("ddlb_1")));
        // The expectation above does not stop the steps, and sending a key to a null widget would
        // crash.
        if (typedIn)
            QTest::keyClick(typedIn, Qt::Key_Return);
        EXPECT_TRUE(login.isOpen()) << "Enter in the list does not log in";
        EXPECT_EQ(QApplication::focusWidget(), login.control(QStringLiteral("sle_pa")));
        login.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
}

// Keys only: an empty name picked from the list and a wrong password, each confirmed with
// Enter in the password box, are told, and then the cursor stands in the name list again
// with the typed password kept; the right password then logs in from there.
TEST_F(LogIn, EachRefusalIsToldAndThenTheCursorIsBackInTheNameList)
{
    // With 管理员 already in the list, the empty name is one step below the first entry and 张三 two.
    // The empty name's password is the one typed for it, so only the name can be what is refused.
    addUser(QString(""), QStringLiteral("x"), QStringLiteral("0"));
    addUser(QStringLiteral("张三"), QStringLiteral("pw"), QStringLiteral("0"));
    withLogin([](rt::Window& login) {
        QWidget* shown = login.widget()->window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QWidget* names = login.control(QStringLiteral("ddlb_1"));
        auto* password = login.control<SingleLineEdit>(QStringLiteral("sle_pa"));
        struct Step {
            int downs;   // from the first name
            const char* typed;
        } steps[] = {{1, "x"}, {2, "nope"}, {2, "pw"}};
        // Each round starts where the last one must have left the cursor, in the name list. The
        // first round is refused for its name, the second for its password, and the third logs in.
        for (const Step& step : steps) {
            ASSERT_EQ(QApplication::focusWidget(), names) << step.typed;
            // The selection of the round before is still there, so the steps down are counted anew
            // from the first entry.
            QTest::keyClick(names, Qt::Key_Home);
            for (int i = 0; i < step.downs; ++i)
                QTest::keyClick(names, Qt::Key_Down);
            QTest::keyClick(names, Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), password);
            // The old password stays after a refusal, so it has to be cleared; otherwise the
            // second round would enter xnope instead of nope.
            password->selectAll();
            QTest::keyClick(password, Qt::Key_Delete);
            QTest::keyClicks(password, QString::fromLatin1(step.typed));
            QTest::keyClick(password, Qt::Key_Return);
            QApplication::processEvents();   // the log-in runs once the box has handled the key
            // After the last round the window has closed, and there is no kept password to look
            // at.
            if (login.isOpen())
                EXPECT_EQ(password->text(), QString::fromLatin1(step.typed)) << "the typed password stays";
        }
        EXPECT_FALSE(login.isOpen());
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{kEmptyName, kWrong}));
    EXPECT_EQ(common::globals().uname, QStringLiteral("张三"));
}

TEST_F(LogIn, TheBackgroundRestoresAHighlightedButton)
{
    withLogin([](rt::Window& login) {
        auto* button = login.control<rt::widgets::PictureButton>(QStringLiteral("p_2"));
        button->showHighlighted();
        // Fatal, since without the highlighted picture in place the restored one below would prove
        // nothing.
        ASSERT_EQ(button->pictureName(), QStringLiteral("res\\登录2.jpg"));
        // Moving the mouse over the background p_1 has to put the normal picture back, although
        // the button itself gets no event.
        QTest::mouseMove(login.control(QStringLiteral("p_1")), QPoint(5, 5));
        EXPECT_EQ(button->pictureName(), QStringLiteral("res\\登录1.jpg"));
        login.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
}

// The log-in and quit buttons stretch their pictures to their own size and keep the arrow
// pointer, where the picture button otherwise shows its picture as it is under the hand.
TEST_F(LogIn, ThePictureButtonsStretchTheirPicturesUnderTheArrow)
{
    withLogin([](rt::Window& login) {
        for (const char* name : {"p_2", "p_3"}) {
            auto* button = login.control<rt::widgets::PictureButton>(QString::fromLatin1(name));
            // Checked before the pointer is used, because a missing control would otherwise crash
            // the test rather than fail it.
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(button->originalSize()) << name;
            EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor) << name;
        }
        login.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
}

} // namespace

// Keys only: Tab walks the name list, the password box and the two picture buttons and comes
// back to the list; Enter on a focused picture button does what a click on it does.
TEST_F(LogIn, TabWalksTheFourControlsAndEnterPressesTheFocusedButton)
{
    // One way of leaving the window by keyboard. The window is opened anew for each case.
    struct Case {
        int tabs;           // from the name list
        bool frameOpens;    // Enter there logs in (p_2) or cancels (p_3)
    };
    for (const Case& pressed : {Case{2, true}, Case{3, false}}) {
        withLogin([&](rt::Window& login) {
            QWidget* shown = login.widget()->window();
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            // Starts and ends with the name list, so four Tabs make a full round and the cases can
            // count their own from the list again.
            const QStringList order{QStringLiteral("ddlb_1"), QStringLiteral("sle_pa"), QStringLiteral("p_2"),
                                    QStringLiteral("p_3"), QStringLiteral("ddlb_1")};
            ASSERT_EQ(QApplication::focusWidget(), login.control(order.first()));
            for (int step = 1; step < order.size(); ++step) {
                // The key goes to whatever has the focus now, so each Tab continues from where the
                // one before it led.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), login.control(order.at(step))) << "Tab " << step;
            }
            for (int i = 0; i < pressed.tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // On p_2 this logs in with the preselected name and the empty password; on p_3 it
            // cancels. The window closes in both cases.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(login.isOpen());
        });
        EXPECT_EQ(frameOpen(), pressed.frameOpens) << pressed.tabs;
        EXPECT_TRUE(ui.dialogs.messages().empty());
        // The first case leaves the frame open. Without closing it here the second case would find
        // it and take the cancel for a log-in.
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    }
}
