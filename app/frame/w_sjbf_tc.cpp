/*
 * Shows a modal dialog that copies the open database into a folder the operator picks. open()
 * proposes the folder, and cb_1_clicked takes the text of sle_1 through the folder check, the
 * database check and the copy, in that order. A refusal in either check returns to the dialog;
 * once the copy has been tried, the dialog closes. The result tells the caller how to go on: "1"
 * from cb_1 and cb_4, "0" from cb_2.
 */
#include "w_sjbf_tc.h"

#include "common/maintenance/backup_paths.h"
#include "common/maintenance/backup_probe.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "settings/file_functions.h"
#include "settings/registry.h"
#include "ui/control_builder.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QDateTime>
#include <QDir>

namespace app {

namespace {

using namespace rt::widgets;

const QString kAttention = QStringLiteral("请注意:");
const QString kHint = QStringLiteral("提示");

QString backupBase()
{
    QString value;
    // The result of the read is not tested: value starts out empty, and whatever it then holds
    // goes to proposedBackupFolder as the base.
    rt::Registry::inFolder(QDir::currentPath()).get(rt::kDataSourceKey, QStringLiteral("PATH"), value);
    return value;
}

} // namespace

w_sjbf_tc::w_sjbf_tc()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("数据库文件备份"));
    setSize(2002, 1000);

    rt::ControlBuilder build(*this);
    st_1 = build.add(new StaticText(QStringLiteral("st_1"), QString(), {0, 0, 2002, 200}));
    st_1->setBackColor(rgb(255, 255, 255));
    st_2 = build.add(new StaticText(QStringLiteral("st_2"), QStringLiteral("备份数据库文件"), {80, 60, 900, 80}));
    st_2->setBackColor(rgb(255, 255, 255));
    gb_2 = build.add(new GroupBox(QStringLiteral("gb_2"), QStringLiteral("none"), {0, -20, 2002, 220}));
    gb_1 = build.add(new GroupBox(QStringLiteral("gb_1"), QStringLiteral("备份路径"), {60, 240, 1880, 520}));
    sle_1 = build.add(new SingleLineEdit(QStringLiteral("sle_1"), {120, 330, 1560, 92}), 10);
    // A starting text only; open() replaces it with the proposed folder.
    sle_1->setText(QStringLiteral("D:\\"));
    cb_3 = build.add(new CommandButton(QStringLiteral("cb_3"), QStringLiteral("..."), {1690, 330, 160, 92}), 20);
    st_3 = build.add(new StaticText(
        QStringLiteral("st_3"),
        QStringLiteral("注： 数据备份成功以后，会在选定的目录下生成文件： rozovu.db . 该文件既是备份的文件。"
                       "如需要恢复数据，把该文件（rozovu.db）COPY到安装目录下覆盖即可"),
        {120, 460, 1730, 260}));
    st_3->setTextColor(rgb(255, 0, 0));
    cb_1 = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("备份后退出(&C)"), {620, 820, 420, 110}), 30);
    cb_4 = build.add(new CommandButton(QStringLiteral("cb_4"), QStringLiteral("退出系统(&W)"), {1080, 820, 400, 110}), 40);
    cb_2 = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("返回(&Q)"), {1520, 820, 400, 110}), 50);
    setExitButton(QStringLiteral("cb_2"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    // Leaves with the same "1" as a backup does, but without copying anything.
    on("cb_4", "clicked", [this] { rt::closeWithReturn(this, "1"); });
    on("cb_2", "clicked", [this] { rt::closeWithReturn(this, "0"); });
    on("cb_3", "clicked", [this] { sle_1->setText(rt::chooseFolder(QStringLiteral("选择备份路径"))); });
}

long w_sjbf_tc::open()
{
    // Worked out at each opening, because the proposal depends on the current time as well as on
    // the stored base and the current folder.
    sle_1->setText(common::proposedBackupFolder(backupBase(), QDir::currentPath(), QDateTime::currentDateTime()));
    common::centreOnScreen(*this);
    return 0;
}

// True when the backup may go on. False means the operator declined or the folder could not be
// created; the caller then stays in the dialog, where another path can be entered.
bool w_sjbf_tc::prepareFolder(const QString& folder)
{
    if (rt::files::fileExists(folder) || rt::files::directoryExists(folder))
        return true;
    const QString question = common::missingFolderQuestion(folder);
    // Any answer other than 1, the yes button, counts as a refusal, and no folder is created.
    if (rt::messageBox(kHint, question, rt::MessageIcon::Exclamation, rt::MessageButtons::YesNo, 1) != 1)
        return false;
    if (!rt::files::createDirectory(folder)) {
        rt::messageBox(QString(), QStringLiteral("创建文件夹失败！"));
        return false;
    }
    return true;
}

// Tells the operator the outcome itself and returns nothing, so the caller has no result to test.
void w_sjbf_tc::backUpInto(const QString& target)
{
    rt::Transaction& sqlca = rt::sqlca();
    // What the session left pending is stored before the copy, as the frame's commit would
    // store it right after; the copy is then what the closed database will hold.
    sqlca.commit();
    // Copying over the open database would replace it under its own connection.
    const bool copied = !common::isTheOpenDatabase(target, sqlca.databasePath())
                        && sqlca.backupTo(rt::files::localPath(target)).ok();
    // False in two cases: the target is the open database, where backupTo is not even called, or
    // the copy itself failed. Both get the same message with the path.
    if (copied)
        rt::messageBox(kAttention, QStringLiteral("数据备份成功!"));
    else
        rt::messageBox(kAttention, QStringLiteral("数据备份失败,请检查 ") + rt::files::shownPath(target) +
                                       QStringLiteral(" 备份路径!或 程序是否有多个进程 "));
}

void w_sjbf_tc::cb_1_clicked()
{
    // The raw text is turned into the target folder once, and both the folder check and the file
    // name below use that same value.
    const QString folder = common::backupTargetFolder(sle_1->text());
    if (!prepareFolder(folder))
        return;
    // Asked before the copy, so that a database that does not answer is not written over an
    // earlier backup. A folder created just above stays.
    if (!common::databaseAnswers(rt::sqlca())) {
        rt::messageBox(kHint, QStringLiteral("数据库有损坏，请检查！"));
        return;
    }
    backUpInto(common::backupTargetFile(folder));
    rt::closeWithReturn(this, "1");
}

} // namespace app
