// The password, initialisation and backup windows as the operator drives them: the entries
// typed key by key and the buttons clicked; each message read in its order together with
// what the window showed at that moment (open or closed, where the cursor stood, the notice).
#include "maintenance_database.h"

#include "common/globals/app_globals.h"
#include "common/maintenance/deletion_password.h"
#include "common/rights/hash_password.h"

#include "db/sqlca.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// A message as the operator read it: its text, and what `seen` said of the window then.
struct Told {
    QString text;
    QString seen;
    bool operator==(const Told&) const = default;
};

void PrintTo(const Told& told, std::ostream* os)
{
    *os << told.text.toStdString() << " [" << told.seen.toStdString() << "]";
}

class ToldWhileTyping : public MaintenanceTest {
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        // Every box is answered here: OK to a message, `yes` to a question.
        ui.dialogs.answerWith([this](const rt::DialogRequest& request) {
            told.push_back({request.text, seen ? seen() : QString()});
            return rt::DialogReply{request.buttons == rt::MessageButtons::OK ? 1 : answer, {}};
        });
    }

    // Shows `window` active and types `typed` over what `field` holds.
    static void type(rt::Window& window, const char* field, const QString& typed)
    {
        QWidget* shown = window.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        auto* line = window.control<QLineEdit>(QString::fromLatin1(field));
        ASSERT_NE(line, nullptr) << field;
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, typed);
    }
    static void press(rt::Window& window, const char* button)
    {
        QTest::mouseClick(window.control<QWidget>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("none");
    }

    std::vector<Told> told;
    std::function<QString()> seen;
    int answer = 1;
};

// "密码已成功修改!" is read while the window still stands, and the window closes after it;
// a wrong old password is told and the window stays for another try.
TEST_F(ToldWhileTyping, ThePasswordWindowClosesOnlyAfterTellingTheChange)
{
    common::globals().uname = QStringLiteral("张三");
    exec(QStringLiteral("INSERT INTO password (xm, mc, password, qxsz) VALUES ('张三', '张三', '%1', '0')")
             .arg(common::hashPassword(QStringLiteral("old1"))));
    bool closedAtTheEnd = false;
    ui.modal.whenOpened(QStringLiteral("w_password"), [&](rt::Window& w) {
        seen = [&w] { return w.isOpen() ? QStringLiteral("open") : QStringLiteral("closed"); };
        for (const char* old : {"nope", "old1"}) {
            type(w, "sle_1", QString::fromLatin1(old));
            type(w, "sle_password1", QStringLiteral("new2"));
            type(w, "sle_password2", QStringLiteral("new2"));
            press(w, "cb_cond");
        }
        closedAtTheEnd = !w.isOpen();
        seen = nullptr;
    });
    rt::open(QStringLiteral("w_password"));
    EXPECT_EQ(told, (std::vector<Told>{{QStringLiteral("原口令错误,请修改!"), QStringLiteral("open")},
                                       {QStringLiteral("密码已成功修改!"), QStringLiteral("open")}}));
    EXPECT_TRUE(closedAtTheEnd);
}

// A wrong deletion password puts the cursor back into the field before it is told; the right
// one is asked once more, and "数据清除成功！" comes once the notice has gone.
TEST_F(ToldWhileTyping, TheInitialisationRefusesWithTheCursorInThePasswordAndTellsTheEndLast)
{
    ASSERT_TRUE(common::setDeletionPassword(QStringLiteral("Init 1")));
    exec(QStringLiteral("INSERT INTO ywdj (djhm) VALUES ('JH001')"));
    const QString refused = QStringLiteral(
        "为了防止数据资料被意外删除\r\r请输入正确的历史数据删除密码!\r\r密码可向软件供应商咨询获得.");
    ui.modal.whenOpened(QStringLiteral("w_sjcsh"), [&](rt::Window& w) {
        seen = [] {
            return focusName() + (rt::findWindow(QStringLiteral("w_message")) ? QStringLiteral(" notice") : QString());
        };
        type(w, "sle_pwd", QStringLiteral("init 1"));
        press(w, "cb_1");
        type(w, "sle_pwd", QStringLiteral("Init 1"));
        press(w, "cb_1");
        EXPECT_TRUE(w.isOpen());
        seen = nullptr;
        press(w, "cb_2");
    });
    rt::open(QStringLiteral("w_sjcsh"));
    EXPECT_EQ(told, (std::vector<Told>{{refused, QStringLiteral("sle_pwd")},
                                       {QStringLiteral("请再次确认?"), QStringLiteral("cb_1")},
                                       {QStringLiteral("数据清除成功！"), QStringLiteral("cb_1")}}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), QStringLiteral("0"));
}

// The backup's checks in their order for a typed folder: the question for a folder that is
// missing, then the creation's failure; No stops at the question; a folder that can be made
// is made and the copy told; the window stays open after each.
TEST_F(ToldWhileTyping, TheBackupAsksBeforeMakingTheTypedFolderAndTellsWhatCameOfIt)
{
    QFile blocker(QDir(workingFolder()).filePath(QStringLiteral("plain_file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = blocker.fileName() + QStringLiteral("/sub");
    const QString made = QDir(workingFolder()).filePath(QStringLiteral("copies"));
    const auto question = [](const QString& folder) {
        return QStringLiteral("\r由于目录下文件夹不存在\r\r将创建 ") + QDir::toNativeSeparators(folder + u'/')
               + QStringLiteral(" 文件夹");
    };
    ui.modal.whenOpened(QStringLiteral("w_sjbf"), [&](rt::Window& w) {
        seen = [&w] { return w.isOpen() ? QStringLiteral("open") : QStringLiteral("closed"); };
        type(w, "sle_1", blocked);
        press(w, "cb_1");
        answer = 2;   // No
        type(w, "sle_1", made);
        press(w, "cb_1");
        answer = 1;
        press(w, "cb_1");
        EXPECT_TRUE(w.isOpen());
        seen = nullptr;
        press(w, "cb_2");
    });
    rt::open(QStringLiteral("w_sjbf"));
    const QString open = QStringLiteral("open");
    EXPECT_EQ(told, (std::vector<Told>{{question(blocked), open},
                                       {QStringLiteral("创建文件夹失败！"), open},
                                       {question(made), open},
                                       {question(made), open},
                                       {QStringLiteral("数据备份成功!"), open}}));
    EXPECT_TRUE(QFile::exists(QDir(made).filePath(QStringLiteral("rozovu.db"))));
    EXPECT_TRUE(rt::sqlca().isConnected());
}

} // namespace
