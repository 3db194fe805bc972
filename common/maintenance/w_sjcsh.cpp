/*
 * Empties the business data once three gates are passed in order: the delete right, the password
 * and a last confirmation. Until the third is answered with Yes nothing is changed, and each gate
 * simply returns to the open window. The clearing itself is one call that reports its outcome as a
 * value; this code only frames it with a waiting notice and turns the outcome into messages.
 */
#include "w_sjcsh.h"

#include "business_data_clearing.h"
#include "deletion_password.h"
#include "modify_right.h"

#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace common {

namespace {

using namespace rt::widgets;

const QString kTitle = QStringLiteral("提示");
// Opening and closing the notice both go by this window name, so the two must keep using the same
// constant.
const QString kNotice = QStringLiteral("w_message");

// Gives the warning lines one look; only the vertical place differs. With a height of 80 and y at
// 60, 180 and 300, a gap of 40 stays between them, so a longer text that needs a second line would
// not fit.
StaticText* notice(rt::ControlBuilder& build, const QString& name, const QString& text, int y)
{
    auto* shown = build.add(new StaticText(name, text, {73, y, 2053, 80}));
    shown->setFont(systemFont({QStringLiteral("宋体"), 10, 700}));
    shown->setTextColor(rgb(128, 0, 0));
    return shown;
}

// Looks the notice up by name instead of keeping a pointer, and does nothing when no such window
// is open.
void closeNotice()
{
    if (rt::Window* shown = rt::findWindow(kNotice))
        rt::close(shown);
}

} // namespace

w_sjcsh::w_sjcsh()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("数据初试化"));
    setSize(2199, 700);

    rt::ControlBuilder build(*this);
    st_1 = notice(build, QStringLiteral("st_1"), QStringLiteral("在做数据初始化工作前,请先退出所有数据录入窗口"), 60);
    st_2 = notice(build, QStringLiteral("st_2"), QStringLiteral("数据初始化将删除所有业务单据,只保留基础信息数据."), 180);
    st_3 = notice(build, QStringLiteral("st_3"), QStringLiteral("该过程不可逆,请先备份数据后再进行操作."), 300);
    sle_pwd = build.add(new SingleLineEdit(QStringLiteral("sle_pwd"), {73, 480, 1000, 92}), 10);
    sle_pwd->setPassword(true);
    sle_pwd->setPlaceholderText(QStringLiteral("请录入初始化密码"));
    sle_pwd->setFont(systemFont({QStringLiteral("宋体"), 10, 700}));
    applyTextColor(*sle_pwd, rgb(255, 0, 0));
    cb_1 = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("初始经确认"), {1280, 476, 402, 100}), 20);
    cb_2 = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("取消"), {1723, 476, 402, 100}), 30);
    cb_2->setCancelButton(true);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_sjcsh::open()
{
    centreOnScreen(*this);
    return 0;
}

void w_sjcsh::cb_1_clicked()
{
    // The rights tree offers the delete right: without the check an operator it is taken from
    // could still empty the stored business data.
    if (!mayChangeStoredRows(StoredRowChange::Delete))
        return;
    if (!deletionPasswordMatches(sle_pwd->text())) {
        // The focus is set before the message, so the user can retype the password once it is
        // closed.
        sle_pwd->setFocus();
        rt::messageBox(kTitle, QStringLiteral("为了防止数据资料被意外删除\r\r请输入正确的历史数据删除密码!\r\r"
                                              "密码可向软件供应商咨询获得."));
        return;
    }
    // The last argument preselects the second button, No, so a hasty Enter does not start the
    // clearing. Any answer other than 1 leaves the data alone.
    if (rt::messageBox(QStringLiteral("初始化数据？除了基础信息外其他数据将被清除！"), QStringLiteral("请再次确认?"),
                       rt::MessageIcon::Question, rt::MessageButtons::YesNo, 2)
        != 1)
        return;

    rt::openWithParm(kNotice, QStringLiteral("数据删除中....."));
    const ClearingOutcome outcome = clearBusinessData(rt::sqlca());
    // Closed before the outcome is looked at, so the notice is gone on both paths and no result
    // message appears beside it.
    closeNotice();
    if (!outcome.ok()) {
        // The statement that failed goes with SQLite's text to whoever looks after the installation.
        rt::SqlStatus failed = outcome.status;
        // Works on a copy: the statement text is put in front of the error for warnFailure only,
        // while the message to the user is built from the unchanged outcome.status.
        failed.sqlErrText = outcome.failedStatement + QStringLiteral(": ") + failed.sqlErrText;
        rt::warnFailure(failed);
        rt::messageBox(kTitle, QStringLiteral("数据清除失败，所有数据保持原样！\r\r") + rt::shownCause(outcome.status),
                       rt::MessageIcon::StopSign);
        return;
    }
    rt::messageBox(kTitle, QStringLiteral("数据清除成功！"));
}

} // namespace common
