// The database backup: the proposed and target paths, the folder question, the probe, a
// copy that opens as the same database, and the folder dialog.
#include "maintenance_database.h"

#include "common/maintenance/backup_paths.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "settings/registry.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/single_line_edit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace {

using rt::widgets::SingleLineEdit;

TEST(BackupPaths, TheTargetFileGetsOneSeparatorBeforeItsFixedName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"E:\\bak\\", "E:\\bak\\rozovu.db"}, {"E:\\bak", "E:\\bak\\rozovu.db"}, {"D:\\", "D:\\rozovu.db"},
        {"", "\\rozovu.db"},                 {"/tmp/bak", "/tmp/bak\\rozovu.db"}, {"/", "/rozovu.db"}};
    for (const auto& [field, file] : cases)
        EXPECT_EQ(common::backupTargetFile(common::backupTargetFolder(QString::fromUtf8(field))), QString::fromUtf8(file))
            << field;
}

// The question names the folder with this system's separators, whichever the field holds.
TEST(BackupPaths, TheFolderQuestionNamesTheFolderWithTheSystemsSeparators)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/shop/work/backup/202612282148", "/shop/work/backup/202612282148/"},
        {"/shop/bak/", "/shop/bak/"},
        {"E:\\data\\backup\\202612282148", "E:/data/backup/202612282148/"},
        {"/shop/work\\backup\\", "/shop/work/backup/"},
    };
    for (const auto& [field, named] : cases)
        EXPECT_EQ(common::missingFolderQuestion(common::backupTargetFolder(QString::fromUtf8(field))),
                  QStringLiteral("\r由于目录下文件夹不存在\r\r将创建 ") + QDir::toNativeSeparators(QString::fromUtf8(named))
                      + QStringLiteral(" 文件夹"))
            << field;
}

TEST(BackupPaths, TheProposalIsThePathValueThenTheDateAndTimeOfOpening)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 59));
    EXPECT_EQ(common::proposedBackupFolder(QStringLiteral("E:\\data"), QStringLiteral("/shop/work"), when),
              QStringLiteral("E:\\data\\backup\\202403050907"));
    // Without a "PATH" value: under the working folder, not at the root.
    EXPECT_EQ(common::proposedBackupFolder(QString(), QStringLiteral("/shop/work"), when),
              QStringLiteral("/shop/work/backup/202403050907"));
}

class DatabaseBackup : public MaintenanceTest {
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库')"));
        ui.dialogs.acknowledgeOkMessages();
    }

    // Opens the window, runs `steps` on it, and closes it.
    void withBackup(const std::function<void(rt::Window&)>& steps)
    {
        ui.modal.whenOpened(QStringLiteral("w_sjbf"), [&](rt::Window& window) {
            steps(window);
            window.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        rt::open(QStringLiteral("w_sjbf"));
    }

    static void backUpTo(rt::Window& window, const QString& field)
    {
        window.control<SingleLineEdit>(QStringLiteral("sle_1"))->setText(field);
        window.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    }

    QString target(const QString& folder) const { return QDir(workingFolder()).filePath(folder); }
};

TEST_F(DatabaseBackup, ACopyIntoANewFolderOpensWithTheSameRowsAndTheConnectionStaysOpen)
{
    ui.dialogs.answer(1);
    const QString folder = target(QStringLiteral("bak/day1"));
    withBackup([&](rt::Window& window) { backUpTo(window, folder); });
    const auto messages = ui.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("\r由于目录下文件夹不存在\r\r将创建 ") + QDir::toNativeSeparators(folder + u'/') + QStringLiteral(" 文件夹"));
    EXPECT_EQ(messages[0].buttons, rt::MessageButtons::YesNo);
    EXPECT_EQ(messages[0].defaultButton, 1);
    EXPECT_EQ(messages[1].text, QStringLiteral("数据备份成功!"));
    EXPECT_EQ(messages[1].title, QStringLiteral("请注意:"));

    rt::Transaction copy;
    ASSERT_TRUE(copy.connect(QDir(folder).filePath(QStringLiteral("rozovu.db"))).ok());
    for (const char* table : {"ckxx", "password", "qxb", "dwxx", "yhda"}) {
        rt::Value copied;
        ASSERT_TRUE(copy.selectInto(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)), {}, {&copied}).ok());
        EXPECT_EQ(copied.toString(), text(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))) << table;
    }
    EXPECT_TRUE(rt::sqlca().isConnected());
    EXPECT_EQ(text(QStringLiteral("SELECT ckmc FROM ckxx WHERE ckdm = '02'")), QStringLiteral("二号库"));
}

TEST_F(DatabaseBackup, TheProposalWithoutAPathValueIsWrittenUnderTheWorkingFolder)
{
    ui.dialogs.answer(1);
    QString proposed;
    withBackup([&](rt::Window& window) {
        proposed = window.control<SingleLineEdit>(QStringLiteral("sle_1"))->text();
        window.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QDir::currentPath()) +
                                   QStringLiteral("/backup/\\d{12}$"))
                    .match(proposed)
                    .hasMatch())
        << proposed.toStdString();
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据备份成功!"));
    EXPECT_TRUE(QFileInfo::exists(QDir(proposed).filePath(QStringLiteral("rozovu.db"))));
}

TEST_F(DatabaseBackup, APartFileThatACrashLeftIsGoneAfterTheNextBackup)
{
    // What a backup stopped half-way leaves: its part file, named in the note.
    const QString crashed = target(QStringLiteral("bak/earlier"));
    ASSERT_TRUE(QDir().mkpath(crashed));
    const QString part = QDir(crashed).filePath(QStringLiteral("rozovu.db.part"));
    const QString note = rt::Transaction::backupNotePath(rt::sqlca().databasePath());
    for (const auto& [file, content] : {std::pair{part, QByteArray("half a copy")}, std::pair{note, part.toUtf8()}}) {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(content);
    }
    const QString folder = target(QStringLiteral("bak/later"));
    ASSERT_TRUE(QDir().mkpath(folder));
    withBackup([&](rt::Window& window) { backUpTo(window, folder); });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据备份成功!")});
    EXPECT_FALSE(QFileInfo::exists(part));
    EXPECT_FALSE(QFileInfo::exists(note));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("rozovu.db")});
}

TEST_F(DatabaseBackup, ASecondBackupReplacesTheFirstCopyWithoutAQuestion)
{
    const QString folder = target(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("rozovu.db"));
    withBackup([&](rt::Window& window) {
        backUpTo(window, folder + QLatin1Char('/'));
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('03', '三号库')"));
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        backUpTo(window, folder);
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("数据备份成功!"), QStringLiteral("数据备份成功!")}));
    rt::Transaction copy;
    ASSERT_TRUE(copy.connect(file).ok());
    rt::Value copied;
    ASSERT_TRUE(copy.selectInto(u"SELECT count(*) FROM ckxx WHERE ckdm = '03'", {}, {&copied}).ok());
    EXPECT_EQ(copied.toString(), QStringLiteral("1"));
}

TEST_F(DatabaseBackup, NoToTheFolderQuestionLeavesTheFolderMissing)
{
    ui.dialogs.answer(2);
    const QString folder = target(QStringLiteral("missing"));
    withBackup([&](rt::Window& window) { backUpTo(window, folder); });
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(rt::sqlca().isConnected());
}

TEST_F(DatabaseBackup, AFailingProbeCopiesNothing)
{
    exec(QStringLiteral("DROP TABLE dwxx"));
    const QString folder = target(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(folder));
    withBackup([&](rt::Window& window) { backUpTo(window, folder); });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据库有损坏，请检查！")});
    EXPECT_EQ(ui.dialogs.messages().at(0).title, QStringLiteral("提示"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("rozovu.db"))));
    EXPECT_TRUE(rt::sqlca().isConnected());
}

TEST_F(DatabaseBackup, AFolderThatCannotBeMadeOrACopyThatCannotBeWrittenIsReported)
{
    QFile blocker(target(QStringLiteral("plain_file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder where the copy's file should go: the copy cannot take its place.
    const QString occupied = target(QStringLiteral("occupied"));
    ASSERT_TRUE(QDir().mkpath(QDir(occupied).filePath(QStringLiteral("rozovu.db"))));
    ui.dialogs.answer(1);
    withBackup([&](rt::Window& window) {
        backUpTo(window, blocker.fileName() + QStringLiteral("/sub"));
        backUpTo(window, occupied);
    });
    const QString expectedFile = QDir::toNativeSeparators(occupied + QStringLiteral("/rozovu.db"));
    EXPECT_EQ(ui.dialogs.messageTexts().mid(1),
              (QStringList{QStringLiteral("创建文件夹失败！"),
                           QStringLiteral("数据备份失败,请检查 ") + expectedFile + QStringLiteral(" 备份路径!")}));
    EXPECT_TRUE(rt::sqlca().isConnected());
}

TEST_F(DatabaseBackup, TheWorkingFolderItselfIsRefusedAndTheDatabaseKeepsWorking)
{
    withBackup([&](rt::Window& window) { backUpTo(window, workingFolder()); });
    EXPECT_EQ(ui.dialogs.messageTexts(),
              QStringList{QStringLiteral("数据备份失败,请检查 ") + QDir::toNativeSeparators(workingFolder() + u'/')
                          + QStringLiteral("rozovu.db 备份路径!")});
    // Still the file the connection writes to: a row stored now is in it for a new connection.
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('09', '九号库')"));
    rt::Transaction other;
    ASSERT_TRUE(other.connect(QDir(workingFolder()).filePath(QStringLiteral("rozovu.db"))).ok());
    rt::Value found;
    ASSERT_TRUE(other.selectInto(u"SELECT count(*) FROM ckxx WHERE ckdm = '09'", {}, {&found}).ok());
    EXPECT_EQ(found.toString(), QStringLiteral("1"));
}

TEST_F(DatabaseBackup, TheProposalComesFromThePathValueAndTheFolderDialogReplacesIt)
{
    ASSERT_EQ(rt::Registry::inFolder(workingFolder()).set(rt::kDataSourceKey, QStringLiteral("PATH"), QStringLiteral("E:\\data")), 1);
    const QString chosen = target(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    ui.dialogs.answerPath(chosen).answerCancel();
    withBackup([&](rt::Window& window) {
        auto* field = window.control<SingleLineEdit>(QStringLiteral("sle_1"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^E:\\\\data\\\\backup\\\\\\d{12}$")).match(field->text()).hasMatch())
            << field->text().toStdString();
        window.triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
        EXPECT_EQ(field->text(), chosen);
        window.triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
        EXPECT_EQ(field->text(), QString()) << "a cancelled choice empties the field";
    });
    const auto requests = ui.dialogs.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, rt::DialogKind::FolderBrowse);
    EXPECT_EQ(requests[0].title, QStringLiteral("选择备份路径"));
}

} // namespace
