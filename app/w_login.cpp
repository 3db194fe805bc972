/*
 * Builds the log-in dialog over a background picture and takes the operator from a chosen name and
 * a typed password to the main frame. The buttons on view are two pictures; their clicks are
 * passed on as events to two command buttons, whose handlers do the work. open() fills the list of
 * names from table password, and cb_1_clicked() checks the entries, sets the program's globals and
 * replaces the dialog with w_main.
 */
#include "w_login.h"

#include "gf_center_window.h"
#include "key_down_watcher.h"
#include "load_company_globals.h"

#include "common/globals/app_globals.h"
#include "common/rights/login_check.h"
#include "common/widgets/uo_pic.h"

#include "db/sql_params.h"
#include "db/sqlca.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/font_faces.h"
#include "widgets/mouse_event_reporter.h"
#include "widgets/picture_control.h"
#include "widgets/pointer_shape.h"
#include "widgets/single_line_edit.h"

namespace app {

namespace {

using namespace rt::widgets;

const QString kTitle = QStringLiteral("请注意:");

// The footer a company record without one gets; the unclosed quotation mark is the text's own.
const QString kDefaultFooter = QStringLiteral(
    "温馨提醒：“客户请收到货后认真核对型号数量颜色，如有差异请在12小时内致电我司， 逾期不予受理。谢谢!");

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter; both count.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Gives the name list and the password the same font and colours; they differ in weight, 700 for
// the name and 400 for the password.
void styleEntry(QWidget& control, int weight)
{
    control.setFont(systemFont({QStringLiteral("Arial"), 10, weight}));
    applyTextColor(control, colors::kWindowText);
    applyBackColor(control, rgb(166, 202, 240));
}

} // namespace

w_login::w_login()
    : Window(rt::WindowKind::Response)
{
    setTitleBar(false);
    setControlMenu(false);
    setSize(2510, 1020);

    rt::ControlBuilder build(*this);
    p_3 = build.add(new common::uo_pic(QStringLiteral("p_3"), QStringLiteral("res\\退出1.jpg"),
                                      {1902, 708, 379, 112}), 40);
    p_2 = build.add(new common::uo_pic(QStringLiteral("p_2"), QStringLiteral("res\\登录1.jpg"),
                                      {1358, 708, 379, 112}), 30);
    // Both buttons stretch their pictures to the control and keep the arrow pointer.
    for (common::uo_pic* button : {p_3, p_2}) {
        button->setOriginalSize(false);
        button->setCursor(pointerShape(u"Arrow!"));
    }
    ddlb_1 = build.add(new DropDownListBox(QStringLiteral("ddlb_1"), {1367, 368, 914, 512}), 10);
    // The name can be picked but not typed, and the unsorted list keeps the order in which open()
    // adds the rows.
    ddlb_1->setAllowEdit(false);
    ddlb_1->setSorted(false);
    ddlb_1->setBorder(false);
    ddlb_1->setText(QStringLiteral("none"));
    styleEntry(*ddlb_1, 700);
    sle_pa = build.add(new SingleLineEdit(QStringLiteral("sle_pa"), {1367, 516, 914, 96}), 20);
    sle_pa->setPassword(true);
    styleEntry(*sle_pa, 400);
    cb_2 = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("取 消(&E)"),
                                       {1641, 132, 375, 104}), 60);
    cb_1 = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("确 定(&C)"),
                                       {887, 560, 375, 104}), 50);
    // Hidden and without focus, these two stay as the targets of the events that the pictures
    // trigger.
    for (CommandButton* button : {cb_2, cb_1}) {
        button->setFont(systemFont({QStringLiteral("宋体"), 10, 700}));
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    p_1 = build.add(new PictureControl(QStringLiteral("p_1"), QStringLiteral("res\\dlnew.jpg"),
                                       {0, 0, 2496, 1012}), 0);
    p_1->setOriginalSize(true);
    // The background is made last but lies beneath everything drawn on it.
    p_1->lower();

    // Enter in the password runs the whole chain: p_2 "clicked" triggers cb_1 "clicked", which
    // calls cb_1_clicked(). A change to the log-in therefore belongs in that one handler.
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("p_2", "clicked", [this] { triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked")); });
    on("p_3", "clicked", [this] { triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked")); });
    connect(new KeyDownWatcher(*ddlb_1), &KeyDownWatcher::keyDown, this,
            [this](int pressed, Qt::KeyboardModifiers) { ddlb_1_keydown(pressed); });
    connect(sle_pa, &SingleLineEdit::keyPressed, this,
            [this](int pressed, Qt::KeyboardModifiers) { sle_pa_keydown(pressed); });
    // The mouse reaching the background means it has left the picture buttons, which is when their
    // highlight must go.
    connect(&p_1->mouse(), &MouseEventReporter::moved, this, [this] { p_1_m_move(); });
}

// Of the columns read, xm alone is used, as the text of a list entry. An entry is selected at
// once, so the operator can go straight on to the password with Enter.
long w_login::open()
{
    gf_center_window(*this);
    rt::SqlCursor users = rt::sqlca().query(u"SELECT id, xm, mc, password, qxsz FROM password");
    while (users.next())
        ddlb_1->addItem(users.value(users.columnIndex(u"xm")).toString());
    users.close();
    ddlb_1->selectItem(1);
    ddlb_1->setFocus();
    return 0;
}

void w_login::ddlb_1_keydown(int pressed)
{
    if (isEnter(pressed))
        sle_pa->setFocus();
}

// The queued call has this window as its context, so Qt drops it if the window is destroyed first.
void w_login::sle_pa_keydown(int pressed)
{
    // The edit hears of the key before it handles it: the log-in, with its messages and the
    // frame it opens, runs once the edit is done with the Enter.
    if (isEnter(pressed))
        QMetaObject::invokeMethod(
            this, [this] { triggerEvent(QStringLiteral("p_2"), QStringLiteral("clicked")); }, Qt::QueuedConnection);
}

// Runs at each mouse move over the background, so a button already in its normal state is left
// alone.
void w_login::p_1_m_move()
{
    for (common::uo_pic* button : {p_2, p_3})
        if (button->isShowingHighlighted())
            button->showNormal();
}

void w_login::cb_2_clicked()
{
    rt::close(this);
}

void w_login::cb_1_clicked()
{
    // Three failed checks bring c_number to 3, each with its message; the next confirmation closes
    // the dialog before it reads the entries. An empty name is not counted.
    if (c_number >= 3) {
        rt::close(this);
        return;
    }
    const QString name = ddlb_1->text();
    const QString typed = sle_pa->text();
    if (name.isEmpty()) {
        rt::messageBox(kTitle, QStringLiteral("登录名文本框内不能为空!"), rt::MessageIcon::Exclamation);
        ddlb_1->setFocus();
        return;
    }

    rt::Transaction& sqlca = rt::sqlca();
    const common::LoginCheck check = common::checkLogin(sqlca, name, typed);
    // The company record is read whatever the check found; a failure leaves the globals.
    loadCompanyGlobals(sqlca);
    if (check.matches == 0) {
        rt::messageBox(kTitle, QStringLiteral("密码错误请重新输入!"), rt::MessageIcon::Exclamation);
        ++c_number;
        ddlb_1->setFocus();
        return;
    }

    // uname is set first because the call to p_senduname passes it on, and the commit completes
    // that call before the frame opens.
    common::AppGlobals& globals = common::globals();
    globals.uname = name;
    sqlca.call(u"p_senduname", rt::SqlParams::positional({globals.uname}));
    sqlca.commit();
    globals.uxgqx = check.modifyRight();
    // After the close the code uses globals and constants but no member of the window; keep it so
    // when adding steps here.
    rt::close(this);
    // Tests for null, not for empty: a footer stored as empty text stays empty. It must follow
    // loadCompanyGlobals and precede the opening of the frame.
    if (globals.uyw1.isNull())
        globals.uyw1 = kDefaultFooter;
    rt::open(QStringLiteral("w_main"));
}

} // namespace app
