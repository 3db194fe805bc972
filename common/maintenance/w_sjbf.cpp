/*
 * Lets the user settle on a folder and writes a copy of the open database into it. Opening the
 * window replaces the constructor's path text with a proposed folder, the "..." button can replace
 * it again, and the start button reads whatever the field holds at that moment. The start handler
 * works in a fixed order, folder first, database second, copy last, and a refusal at one step ends
 * it before anything is copied.
 */
#include "w_sjbf.h"

#include "backup_paths.h"
#include "backup_probe.h"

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
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QDateTime>
#include <QDir>

namespace common {

namespace {

using namespace rt::widgets;

const QString kAttention = QStringLiteral("请注意:");
const QString kHint = QStringLiteral("提示");

// The lookup is tied to the current working directory, so the same name can give another value
// when the program runs from elsewhere. A value that get leaves unfilled comes back as an empty
// string.
QString dataSourceValue(const QString& name)
{
    QString value;
    rt::Registry::inFolder(QDir::currentPath()).get(rt::kDataSourceKey, name, value);
    return value;
}

} // namespace

w_sjbf::w_sjbf()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("数据库文件备份"));
    setSize(2002, 1000);

    rt::ControlBuilder build(*this);
    st_1 = build.add(new StaticText(QStringLiteral("st_1"), QString(), {0, 0, 2002, 200}));
    st_1->setBackColor(rgb(255, 255, 255));
    gb_1 = build.add(new GroupBox(QStringLiteral("gb_1"), QString(), {0, -20, 2002, 220}));
    st_2 = build.add(new StaticText(QStringLiteral("st_2"), QStringLiteral("备份数据库文件"), {80, 60, 900, 80}));
    st_2->setFont(systemFont({QStringLiteral("宋体"), 12, 700}));
    st_2->setBackColor(rgb(255, 255, 255));
    gb_2 = build.add(new GroupBox(QStringLiteral("gb_2"), QStringLiteral("备份路径"), {60, 240, 1880, 520}));
    sle_1 = build.add(new SingleLineEdit(QStringLiteral("sle_1"), {120, 330, 1560, 92}), 10);
    // Stands only until open() puts the proposed folder in its place.
    sle_1->setText(QStringLiteral("D:\\"));
    cb_3 = build.add(new CommandButton(QStringLiteral("cb_3"), QStringLiteral("..."), {1690, 330, 160, 92}), 20);
    st_3 = build.add(new StaticText(
        QStringLiteral("st_3"),
        QStringLiteral("注： 数据备份成功以后，会在选定的目录下生成文件： rozovu.db . 该文件既是备份的文件。"
                       "如需要恢复数据，把该文件（rozovu.db）COPY(复制)到管理软件安装目录下覆盖即可"),
        {120, 460, 1730, 260}));
    st_3->setTextColor(rgb(255, 0, 0));
    cb_1 = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("开始备份(&C)"), {1000, 820, 420, 110}), 30);
    cb_2 = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("返 回(&W)"), {1500, 820, 420, 110}), 40);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
}

long w_sjbf::open()
{
    // Path value, working directory and time are read once, at opening; the proposal does not move
    // on while the window stays up.
    sle_1->setText(proposedBackupFolder(dataSourceValue(QStringLiteral("PATH")), QDir::currentPath(), QDateTime::currentDateTime()));
    centreOnScreen(*this);
    return 0;
}

void w_sjbf::cb_3_clicked()
{
    // Only the field changes here; whether the folder exists is tested when the backup starts.
    sle_1->setText(rt::chooseFolder(QStringLiteral("选择备份路径")));
}

void w_sjbf::cb_1_clicked()
{
    // The field can also be typed into, so its text is first turned into a folder, and all later
    // steps use that result instead of the raw text.
    const QString folder = backupTargetFolder(sle_1->text());
    if (!rt::files::directoryExists(folder)) {
        const QString question = missingFolderQuestion(folder);
        if (rt::messageBox(kHint, question, rt::MessageIcon::Question, rt::MessageButtons::YesNo, 1) != 1)
            return;
        if (!rt::files::createDirectory(folder)) {
            rt::messageBox(QString(), QStringLiteral("创建文件夹失败！"));
            return;
        }
    }
    rt::Transaction& sqlca = rt::sqlca();
    // Probed before the target is touched, so a database that fails cannot replace an earlier
    // backup in the folder. A folder created just above stays behind even then.
    if (!databaseAnswers(sqlca)) {
        rt::messageBox(kHint, QStringLiteral("数据库有损坏，请检查！"));
        return;
    }
    // The test below compares this path with the open database first: if they are the same file,
    // && skips backupTo and the source is not written onto itself. That case and a failed copy
    // share one message, which names the target.
    const QString target = backupTargetFile(folder);
    // The copy is taken over a connection of its own while sqlca stays open, so no window
    // loses its connection and nothing has to be reconnected afterwards.
    if (!isTheOpenDatabase(target, sqlca.databasePath()) && sqlca.backupTo(rt::files::localPath(target)).ok())
        rt::messageBox(kAttention, QStringLiteral("数据备份成功!"));
    else
        rt::messageBox(kAttention, QStringLiteral("数据备份失败,请检查 ") + rt::files::shownPath(target) + QStringLiteral(" 备份路径!"));
}

} // namespace common
