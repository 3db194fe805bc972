// The exit dialog: the proposed folder, the answers it hands back, the folder question, and a
// backup that opens as the same database, never written over the database itself.
#include "frame_fixture.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "settings/registry.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/single_line_edit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using frame_tests::FrameTest;

// Each test hands run() its steps as a lambda and judges the dialog by the string it returns, the
// messages recorded in ui.dialogs and the state of the shared connection.
class ExitDialog : public FrameTest {
protected:
    // Opens the dialog, runs `steps` on it and returns what it handed back; a dialog still
    // open after the steps is closed with 返回.
    QString run(const std::function<void(rt::Window&)>& steps)
    {
        // The message object is global and keeps its string between openings. Cleared here, a "1"
        // left by an earlier run cannot pass for the answer of this one.
        rt::message().stringParm.clear();
        // Registered before the open, because the answer is read as soon as rt::open returns, and
        // by then the steps must have run.
        ui.modal.whenOpened(QStringLiteral("w_sjbf_tc"), [&](rt::Window& dialog) {
            steps(dialog);
            // Steps that end the dialog themselves, such as a finished backup, skip this branch,
            // so the string they handed back is not replaced by that of cb_2.
            if (dialog.isOpen()) {
                stayedOpen = true;
                dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
            }
        });
        rt::open(QStringLiteral("w_sjbf_tc"));
        return rt::message().stringParm;
    }
    // Sets the text and fires the event directly, without keyboard or mouse; the last test of the
    // fixture goes through real input instead.
    static void backUpInto(rt::Window& dialog, const QString& field)
    {
        dialog.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"))->setText(field);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    }
    // Takes the transaction as a parameter so that the same count can be made on the open database
    // and on its copy.
    static int partners(rt::Transaction& transaction)
    {
        rt::Value count;
        transaction.selectInto(u"SELECT count(*) FROM yhda", {}, {&count});
        return int(count.toInteger());
    }

    // Set by run() and never cleared by it, so after several runs it tells whether any of them had
    // to close the dialog. Each test starts with false, since GoogleTest builds a new fixture
    // object for it.
    bool stayedOpen = false;
};

TEST_F(ExitDialog, ProposesThePathValueThenBackupAndTheMinute)
{
    // Without a "PATH" value: backup/ and the minute under the working folder.
    const QRegularExpression stamp(QStringLiteral("^") + QRegularExpression::escape(QDir::currentPath()) +
                                   QStringLiteral("/backup/\\d{12}$"));
    QString proposed;
    // The step only reads the field, so the dialog is still open afterwards and the "0" comes from
    // the cb_2 click in run().
    EXPECT_EQ(run([&](rt::Window& dialog) {
                  proposed = dialog.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"))->text();
              }),
              QStringLiteral("0"));
    // Twelve digits fit a four-digit year and two digits each for month, day, hour and minute.
    EXPECT_TRUE(stamp.match(proposed).hasMatch()) << proposed.toStdString();

    // Written after the first run, which needs the value absent; the second opening has to pick it
    // up.
    rt::Registry::inFolder(QDir::currentPath()).set(rt::kDataSourceKey, QStringLiteral("PATH"), QStringLiteral("E:\\bak"));
    run([&](rt::Window& dialog) { proposed = dialog.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"))->text(); });
    // Only the beginning is compared because the rest depends on the clock. With the value E:\bak
    // the proposal starts with E:\bak\backup\, joined by backslashes where the default above has
    // slashes.
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("E:\\bak\\backup\\"))) << proposed.toStdString();
}

TEST_F(ExitDialog, ExitHandsBackOneWithoutACopyAndReturnOrTheCloseBoxZero)
{
    EXPECT_EQ(run([](rt::Window& dialog) { dialog.triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked")); }),
              QStringLiteral("1"));
    // Closes the top-level widget, as the close box does, without triggering any of the dialog's
    // buttons.
    EXPECT_EQ(run([](rt::Window& dialog) { dialog.widget()->window()->close(); }), QStringLiteral("0"));
    // One check covers both runs, as the flag would have stayed set from either.
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_TRUE(rt::sqlca().isConnected());
}

TEST_F(ExitDialog, AMissingFolderIsCreatedOnlyWhenTheOperatorAgrees)
{
    // Neither copies nor today exists yet, so the folder question has to come.
    const QString target = QDir(folder.path()).filePath(QStringLiteral("copies/today"));
    // Queued before the run because the question is asked during the click; 2 is the answer No.
    ui.dialogs.answer(2);
    EXPECT_EQ(run([&](rt::Window& dialog) { backUpInto(dialog, target); }), QStringLiteral("0"));
    EXPECT_TRUE(stayedOpen) << "No leaves the dialog open";
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    // The folder is named with a closing separator, so target gets a slash before it is turned
    // into the platform's form.
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("\r由于目录下文件夹不存在\r\r将创建 ")
                                                  + QDir::toNativeSeparators(target + u'/') + QStringLiteral(" 文件夹"));
}

TEST_F(ExitDialog, TheBackupHoldsWhatWasSavedAndPendingAndTheConnectionStaysForTheLogOut)
{
    // No commit follows, so K001 is still pending when the backup starts and has to reach the copy
    // all the same.
    ASSERT_TRUE(rt::sqlca()
                    .execute(u"INSERT INTO yhda (orderno, unit) VALUES (?, ?)",
                             rt::SqlParams::positional({QStringLiteral("K001"), QStringLiteral("王五")}))
                    .ok());
    const QString target = QDir(folder.path()).filePath(QStringLiteral("copies"));
    // Agrees to creating the copies folder, which does not exist yet.
    ui.dialogs.answer(1);
    EXPECT_EQ(run([&](rt::Window& dialog) { backUpInto(dialog, target); }), QStringLiteral("1"));
    // The last message is taken because the folder question came before it.
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据备份成功!"));
    EXPECT_TRUE(rt::sqlca().isConnected());

    // A second, independent connection opens the copy as a database of its own, so the rows below
    // are read from the new file and not from the open one.
    rt::Transaction copy;
    ASSERT_TRUE(copy.connect(QDir(target).filePath(QStringLiteral("rozovu.db"))).ok());
    EXPECT_EQ(partners(copy), partners(rt::sqlca()));
    rt::Value name;
    copy.selectInto(u"SELECT unit FROM yhda WHERE orderno = 'K001'", {}, {&name});
    EXPECT_EQ(name.toString(), QStringLiteral("王五"));
}

TEST_F(ExitDialog, ACopyOverTheOpenDatabaseIsRefusedReportedAndStillExits)
{
    const int before = partners(rt::sqlca());
    // The folder of the open database is given as the target, so the copy's file name, rozovu.db,
    // would land on the database itself. The answer is "1" although nothing was copied.
    EXPECT_EQ(run([&](rt::Window& dialog) { backUpInto(dialog, folder.path()); }), QStringLiteral("1"));
    ASSERT_FALSE(ui.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(ui.dialogs.messageTexts().last(),
              QStringLiteral("数据备份失败,请检查 ") + QDir::toNativeSeparators(folder.path() + QStringLiteral("/rozovu.db"))
                  + QStringLiteral(" 备份路径!或 程序是否有多个进程 "));
    EXPECT_EQ(partners(rt::sqlca()), before);
    // Setting the column to itself changes no value but still makes the database accept a write,
    // which a count alone would not show.
    EXPECT_TRUE(rt::sqlca().execute(u"UPDATE yhda SET unit = unit").ok()) << "the database still works";
}

TEST_F(ExitDialog, ADatabaseThatFailsTheProbeIsNotCopiedAndTheDialogStays)
{
    // The table is dropped to make the probe fail; the file itself remains an open, readable
    // database.
    ASSERT_TRUE(rt::sqlca().executeScript(u"DROP TABLE dwxx").ok());
    const QString target = QDir(folder.path()).filePath(QStringLiteral("probe"));
    // With the folder already there no question about creating it is asked, so the damage message
    // must be the only one, and the missing copy cannot be put down to a missing folder.
    ASSERT_TRUE(QDir().mkpath(target));
    EXPECT_EQ(run([&](rt::Window& dialog) { backUpInto(dialog, target); }), QStringLiteral("0"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据库有损坏，请检查！")});
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("rozovu.db"))));
}


// Typed and clicked: the copy's outcome is read while the dialog still stands, a failure as
// well as a success, and only then does the dialog hand back "1" to end the program.
TEST_F(ExitDialog, TheCopysOutcomeIsToldBeforeTheDialogLetsTheProgramEnd)
{
    const QString copies = QDir(folder.path()).filePath(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(copies));
    // Turned off so that messages with a mere OK also reach the handler below, which has to see
    // the dialog at that moment.
    ui.dialogs.acknowledgeOkMessages(false);
    const QString failed = QStringLiteral("数据备份失败,请检查 ")
                           + QDir::toNativeSeparators(folder.path() + QStringLiteral("/rozovu.db"))
                           + QStringLiteral(" 备份路径!或 程序是否有多个进程 ");
    // The failure comes first and the success second, in the same fixture, so a refused copy must
    // not hinder the next one.
    for (const auto& [typed, said] : {std::pair{folder.path(), failed},
                                      std::pair{copies, QStringLiteral("数据备份成功!")}}) {
        QStringList heard;
        rt::Window* shown = nullptr;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            // Whether the dialog is open is noted while the message is being shown; looked up
            // after run() it would be closed in both cases. A success is heard as "数据备份成功!
            // (open)".
            heard << request.text + (shown && shown->isOpen() ? QStringLiteral(" (open)") : QStringLiteral(" (closed)"));
            return rt::DialogReply{1, {}};
        });
        const QString handedBack = run([&](rt::Window& dialog) {
            shown = &dialog;
            dialog.widget()->window()->show();
            // Keyboard focus needs a shown and active window, so both come before setFocus().
            QApplication::setActiveWindow(dialog.widget()->window());
            auto* path = dialog.control<QLineEdit>(QStringLiteral("sle_1"));
            path->setFocus();
            // The field opens with a proposed path; selecting and deleting it keeps the typed path
            // from being added to it.
            path->selectAll();
            QTest::keyClick(path, Qt::Key_Delete);
            QTest::keyClicks(path, typed);
            QTest::mouseClick(dialog.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        EXPECT_EQ(handedBack, QStringLiteral("1")) << said.toStdString();
        // Comparing the whole list also rules out a second message.
        EXPECT_EQ(heard, QStringList{said + QStringLiteral(" (open)")});
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(copies).filePath(QStringLiteral("rozovu.db"))));
}

} // namespace
