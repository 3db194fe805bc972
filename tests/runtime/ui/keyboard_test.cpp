/*
 * Checks where a key press ends up: in the control it was sent to, at the default or cancel
 * button, at the button an accelerator names, or at the next tab stop. The w_keys window holds
 * controls that treat Enter differently, and its push buttons write their clicks to a log, so most
 * tests send a key to one control and read the log. Accelerators and Tab depend on the active
 * window and the focus, so those tests activate the window and wait for it before sending keys.
 * The Tab tests have windows of their own, with controls added in another order than their
 * numbers.
 */
#include "window_test.h"

#include "ui/control_builder.h"
#include "ui/keys.h"
#include "ui/window_classes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace ui_test {
namespace {

// Records whether Enter is held down whenever another key reaches it.
class KeyProbe : public QWidget {
public:
    // A plain QWidget takes no focus by default.
    KeyProbe() { setFocusPolicy(Qt::StrongFocus); }
    QList<bool> enterDownAtKey;
    QStringList textOfKey;      // the text of each key pressed but Enter

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return) {
            // Asks for Key_Enter although the tests press Key_Return: the main and the keypad key
            // are expected to count as one.
            enterDownAtKey << rt::isKeyDown(Qt::Key_Enter);
            textOfKey << event->text();
        }
    }
};

// The window the Enter and Esc tests work on. Its controls cover the ways a key can be treated: a
// one-line edit that passes Enter on, a multi-line edit that keeps it, a control marked as keeping
// it, a check box and other buttons.
class w_keys : public rt::Window {
public:
    w_keys()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        build.add("sle_1", {10, 10, 400, 80}, new QLineEdit);
        build.add("mle_1", {10, 100, 400, 200}, new QTextEdit);
        build.add("dw_1", {10, 320, 400, 200}, new QLineEdit);
        build.add("kp_1", {10, 540, 400, 80}, new KeyProbe);
        build.add("cb_other", {500, 10, 300, 90}, new QPushButton(QStringLiteral("其他")));
        build.add("cbx_1", {500, 320, 300, 80}, new QCheckBox(QStringLiteral("含税")));
        // Hidden on purpose: a default button has to answer Enter even when it is not shown.
        build.add("cb_ok", {500, 110, 300, 90}, new QPushButton(QStringLiteral("确定")))->hide();
        build.add("cb_cancel", {500, 210, 300, 90}, new QPushButton(QStringLiteral("取消")));
        build.add("cb_find", {500, 430, 300, 90}, new QPushButton(QStringLiteral("检索(&F)")));
        // dw_1 is a QLineEdit just like sle_1, so this mark alone accounts for Enter being kept in
        // one and passed on in the other.
        rt::setHandlesEnter(control(QStringLiteral("dw_1")));
        setDefaultButton("cb_ok");
        setCancelButton("cb_cancel");
        on("cb_ok", "clicked", [this] { log << QStringLiteral("ok"); });
        on("cb_cancel", "clicked", [this] { log << QStringLiteral("cancel"); });
        on("cb_other", "clicked", [this] { log << QStringLiteral("other"); });
        on("cb_find", "clicked", [this] { log << QStringLiteral("find"); });
    }
    // The clicks in the order they happened. Tests add their own entries to compare the order of
    // other signals with them.
    QStringList log;
};

class Keyboard : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        rt::windowClasses().add<w_keys>(QStringLiteral("w_keys"));
        keys = openAndFind<w_keys>(QStringLiteral("w_keys"));
    }
    w_keys* keys = nullptr;
};

struct KeyCase {
    const char* name;
    const char* target;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QStringList log;
};

class KeyRouting : public Keyboard, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRouting, GoesToTheDefaultOrCancelButtonUnlessTheControlKeepsTheKey)
{
    // keyClick sends the press and the release straight to the named control, which need not have
    // the focus for it.
    QTest::keyClick(keys->control(QString::fromLatin1(GetParam().target)), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(keys->log, GetParam().log);
}

// An empty log means that no button was clicked. For cb_other this says two things: Enter does not
// go on to cb_ok, and it does not click the focused button either, or "other" would be logged.
// Keypad Enter arrives as another key code with the keypad modifier and still counts as Enter,
// while Ctrl with Enter does not.
INSTANTIATE_TEST_SUITE_P(
    EnterAndEsc, KeyRouting,
    ::testing::Values(
        KeyCase{"enter_reaches_the_hidden_default", "sle_1", Qt::Key_Return, Qt::NoModifier, {QStringLiteral("ok")}},
        KeyCase{"keypad_enter_too", "sle_1", Qt::Key_Enter, Qt::KeypadModifier, {QStringLiteral("ok")}},
        KeyCase{"esc_reaches_the_cancel_button", "sle_1", Qt::Key_Escape, Qt::NoModifier, {QStringLiteral("cancel")}},
        KeyCase{"multi_line_edit_keeps_enter", "mle_1", Qt::Key_Return, Qt::NoModifier, {}},
        KeyCase{"multi_line_edit_passes_esc", "mle_1", Qt::Key_Escape, Qt::NoModifier, {QStringLiteral("cancel")}},
        KeyCase{"a_marked_control_keeps_enter", "dw_1", Qt::Key_Return, Qt::NoModifier, {}},
        KeyCase{"a_focused_button_keeps_enter", "cb_other", Qt::Key_Return, Qt::NoModifier, {}},
        KeyCase{"a_focused_button_passes_esc", "cb_other", Qt::Key_Escape, Qt::NoModifier, {QStringLiteral("cancel")}},
        KeyCase{"a_focused_check_box_passes_enter", "cbx_1", Qt::Key_Return, Qt::NoModifier, {QStringLiteral("ok")}},
        KeyCase{"ctrl_enter_is_not_enter", "sle_1", Qt::Key_Return, Qt::ControlModifier, {}},
        KeyCase{"other_keys_pass", "sle_1", Qt::Key_A, Qt::NoModifier, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, ADisabledDefaultButtonIgnoresEnter)
{
    // Being disabled differs from being hidden: cb_ok is hidden throughout and still answers
    // Enter, but once disabled it must not.
    keys->control(QStringLiteral("cb_ok"))->setEnabled(false);

    QTest::keyClick(keys->control(QStringLiteral("sle_1")), Qt::Key_Return);

    EXPECT_TRUE(keys->log.isEmpty());
}

TEST_F(Keyboard, AWindowWithoutACancelButtonIgnoresEsc)
{
    // An empty name leaves the window without a cancel button. Esc must then do nothing at all,
    // and in particular must not close the window as it would a plain QDialog.
    keys->setCancelButton(QString());

    QTest::keyClick(keys->control(QStringLiteral("sle_1")), Qt::Key_Escape);

    EXPECT_TRUE(keys->log.isEmpty());
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_keys")));
}

TEST_F(Keyboard, AnotherKeyEventCanAskWhetherEnterIsHeldDown)
{
    // Without a default button Enter has nothing to click, and the test is about the state of the
    // key alone.
    keys->setDefaultButton(QString());
    auto* probe = keys->control<KeyProbe>(QStringLiteral("kp_1"));

    // Enter is pressed and left down for the first A, then released before the second, which gives
    // true and then false.
    QTest::keyPress(probe, Qt::Key_Return);
    QTest::keyClick(probe, Qt::Key_A);
    QTest::keyRelease(probe, Qt::Key_Return);
    QTest::keyClick(probe, Qt::Key_A);

    EXPECT_EQ(probe->enterDownAtKey, QList<bool>({true, false}));
    EXPECT_FALSE(rt::isKeyDown(Qt::Key_Return));
}

TEST_F(Keyboard, AnOpenDropDownListKeepsEnterAndEsc)
{
    // Created directly on the client area, not through the builder, and filled before its list is
    // opened.
    auto* ddlb = new QComboBox(keys->clientArea());
    ddlb->addItems({QStringLiteral("收据"), QStringLiteral("普通票")});
    ddlb->show();
    ddlb->showPopup();

    // The list starts on 收据, the first item, so one step down reaches 普通票 and Enter takes it. The
    // empty log shows that this Enter did not click cb_ok as well.
    QTest::keyClick(ddlb->view(), Qt::Key_Down);
    QTest::keyClick(ddlb->view(), Qt::Key_Return);

    EXPECT_TRUE(keys->log.isEmpty());
    EXPECT_EQ(ddlb->currentText(), QStringLiteral("普通票"));
}

TEST_F(Keyboard, AnEditHandlesEnterBeforeTheDefaultButtonAnswersIt)
{
    auto* edit = keys->control<QLineEdit>(QStringLiteral("sle_1"));
    // Writes to the same log as the buttons, so that the order of the two reactions can be
    // compared: the edit's own signal first, then the default button.
    QObject::connect(edit, &QLineEdit::returnPressed, [this] { keys->log << QStringLiteral("sle_1"); });

    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(keys->log, QStringList({QStringLiteral("sle_1"), QStringLiteral("ok")}));
}

TEST_F(Keyboard, EnterTypedTwiceClicksTwice)
{
    QTest::keyClick(keys->control(QStringLiteral("sle_1")), Qt::Key_Return);
    QTest::keyClick(keys->control(QStringLiteral("sle_1")), Qt::Key_Return);

    // Two entries show that a repeated Enter is neither swallowed nor merged with the one before.
    EXPECT_EQ(keys->log, QStringList({QStringLiteral("ok"), QStringLiteral("ok")}));
}

// Alt with a key that types is an accelerator, never text: the button it names is pressed, and
// one that names no control types nothing but still reaches the control as a key.
TEST_F(Keyboard, AltWithALetterTypesNothingAndPressesTheButtonItNames)
{
    QWidget* shown = keys->widget()->window();
    shown->activateWindow();
    // Qt matches accelerators against the active window, so the Alt keys below would press nothing
    // before the activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    auto* line = keys->control<QLineEdit>(QStringLiteral("sle_1"));
    auto* text = keys->control<QTextEdit>(QStringLiteral("mle_1"));
    for (QWidget* field : {static_cast<QWidget*>(line), static_cast<QWidget*>(text)}) {
        field->setFocus();
        // Both fields run through the same steps, and the log must hold the clicks of the current
        // one alone.
        keys->log.clear();
        QTest::keyClicks(field, QStringLiteral("ab"));
        // Q and 7 name no button in this window, while F is the accelerator of cb_find.
        QTest::keyClick(field, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_7, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
        // A button pressed by its accelerator clicks a moment later.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !keys->log.isEmpty(); })) << field->objectName().toStdString();
        // Typed after the Alt keys, so the text abc proves that nothing came in between and that
        // the field still takes input.
        QTest::keyClicks(field, QStringLiteral("c"));
        EXPECT_EQ(keys->log, QStringList{QStringLiteral("find")});
    }
    auto* probe = keys->control<KeyProbe>(QStringLiteral("kp_1"));
    QTest::keyClick(probe, Qt::Key_Q, Qt::AltModifier);

    EXPECT_EQ(line->text(), QStringLiteral("abc"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("abc"));
    // Alt itself, then the letter without its text.
    EXPECT_EQ(probe->textOfKey, QStringList({QString(), QString()}));
}

} // namespace
} // namespace ui_test

namespace ui_test {
namespace {

// Frames numbered between the buttons, as designs number them: they take no focus. The
// buttons are declared in another order than their numbers.
class w_frames : public rt::Window {
public:
    w_frames()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        // By number the order is cb_1 at 10, gb_1 at 20, cb_2 at 30, gb_2 at 40, cb_3 at 50 and
        // cb_4 at 60. Leaving out the two group boxes gives cb_1, cb_2, cb_3, cb_4, although cb_3
        // is added before cb_2.
        build.add("cb_1", {91, 36, 329, 92}, new QPushButton(QStringLiteral("增加[&N]")), 10);
        build.add("cb_3", {759, 36, 329, 92}, new QPushButton(QStringLiteral("保存[&S]")), 50);
        build.add("cb_2", {425, 36, 329, 92}, new QPushButton(QStringLiteral("删除[&D]")), 30);
        build.add("cb_4", {1093, 36, 329, 92}, new QPushButton(QStringLiteral("打印[&P]")), 60);
        build.add("gb_1", {41, 152, 3991, 884}, new QGroupBox(QStringLiteral("销售单信息:")), 20);
        build.add("gb_2", {41, 1048, 3991, 1348}, new QGroupBox(QStringLiteral("销售商品明细:")), 40);
    }
};

TEST_F(WindowTest, TabGoesByNumberPastAControlThatTakesNoFocus)
{
    rt::windowClasses().add<w_frames>(QStringLiteral("w_frames"));
    auto* frames = openAndFind<w_frames>(QStringLiteral("w_frames"));
    QWidget* shown = frames->widget()->window();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    frames->control(QStringLiteral("cb_1"))->setFocus(Qt::TabFocusReason);
    QStringList walk{QApplication::focusWidget()->objectName()};
    // Four presses for four buttons: the last one has to come back to cb_1, which shows that the
    // chain is closed and holds no further stop.
    for (int i = 0; i < 4; ++i) {
        // The focus widget is read anew for each press, because the key has to go to the control
        // the previous Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, (QStringList{"cb_1", "cb_2", "cb_3", "cb_4", "cb_1"}));
}

// A window whose subclass adds controls with a builder of its own: one chain by the numbers.
class w_two_builders : public w_frames {
public:
    w_two_builders()
    {
        rt::ControlBuilder build(*this);
        // The constructor of w_frames has already run, so its buttons have their places when these
        // two arrive. Number 35 has to go between cb_2 at 30 and cb_3 at 50, and number 5 before
        // cb_1 at 10, which neither would do if new controls were simply put at the end.
        build.add("cb_5", {1427, 36, 329, 92}, new QPushButton(QStringLiteral("退出[&W]")), 35);
        build.add("cb_6", {1761, 36, 329, 92}, new QPushButton(QStringLiteral("单据修改")), 5);
    }
};

TEST_F(WindowTest, ControlsOfTwoBuildersTabInOneChainByTheirNumbers)
{
    rt::windowClasses().add<w_two_builders>(QStringLiteral("w_two_builders"));
    auto* window = openAndFind<w_two_builders>(QStringLiteral("w_two_builders"));
    QWidget* shown = window->widget()->window();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    window->control(QStringLiteral("cb_6"))->setFocus(Qt::TabFocusReason);
    QStringList walk{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    // The numbers in this order are 5, 10, 30, 35, 50 and 60, and the sixth Tab returns to the
    // start.
    EXPECT_EQ(walk, (QStringList{"cb_6", "cb_1", "cb_2", "cb_5", "cb_3", "cb_4", "cb_6"}));
}

} // namespace
} // namespace ui_test
