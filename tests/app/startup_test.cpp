// The start-up of drosmere in a working folder: the screen check, the settings file, the
// connection and the log-in window it ends with.
#include "app/drosmere.h"
#include "app/register_app_windows.h"
#include "app/startup.h"

#include "common/globals/app_globals.h"
#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/picture_library.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kTooSmall = QStringLiteral("本软件需运行在800X600以上的显示模式下面!");
const QString kRecommended = QStringLiteral("本软件建议运行在1024X768的显示模式下面!");

// Runs the start-up in a fresh folder against state that belongs to the whole process: the working
// folder, the globals, the window classes, the open windows and rt::sqlca(). SetUp and TearDown
// both clear the globals, so neither an earlier test nor this one leaves settings behind.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        common::globals() = {};
        app::registerAppWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
    }
    // The order matters: windows go first, while their connection is still open, then the
    // connection, so the database file is let go before the folder is deleted.
    void TearDown() override
    {
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
        QDir::setCurrent(previousFolder);
        common::globals() = {};
    }

    // The start-up on a screen of that size; true when the log-in window opened.
    bool startOn(int width, int height)
    {
        // Set only by the handler for w_login, so it stays false when the start-up ends early.
        // With expectLogin false no handler is registered, and a test that needs its own can
        // register it and open the application itself.
        bool loginShown = false;
        if (expectLogin)
            ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
                loginShown = true;
                rt::close(&login);
            });
        app::drosmere application([=] { return rt::ScreenSize{width, height}; });
        application.open(QString());
        return loginShown;
    }

    // The full path, so it holds whatever the working folder is. The name is the one the start-up
    // uses when there is no settings file.
    QString databaseFile() const { return QDir(folder.path()).filePath(QStringLiteral("rozovu.db")); }

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::UiTestScope ui;
    bool expectLogin = true;
};

// A screen size, the messages it must bring in order, and whether the start-up goes on to the
// log-in.
struct ScreenCase {
    int width;
    int height;
    QStringList messages;
    bool goesOn;
};

// StartUp already derives from ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class ScreenCheck : public StartUp, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCheck, StopsWarnsOrGoesOnByTheSizeOfTheScreen)
{
    const ScreenCase& screen = GetParam();
    expectLogin = screen.goesOn;
    EXPECT_EQ(startOn(screen.width, screen.height), screen.goesOn);
    EXPECT_EQ(ui.dialogs.messageTexts(), screen.messages);
    for (const rt::DialogRequest& message : ui.dialogs.messages()) {
        EXPECT_EQ(message.title, QStringLiteral("请注意:"));
        EXPECT_EQ(message.icon, rt::MessageIcon::Information);
    }
    // The database file is made on connecting, so its absence shows that the check came before the
    // connection.
    EXPECT_EQ(QFile::exists(databaseFile()), screen.goesOn) << "a stopped start-up connects to nothing";
}

// Both sides must fall short for a message. 799x599 is under 800 and 600 and stops; 999x699 is
// under 1000 and 700 and only warns. 1000x600 and 800x700 each reach one of the upper limits and
// pass silently, and so do 1024x480 and 640x800, although one side is small.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCheck,
                         ::testing::Values(ScreenCase{799, 599, {kTooSmall}, false},
                                           ScreenCase{800, 599, {kRecommended}, true},
                                           ScreenCase{999, 699, {kRecommended}, true},
                                           ScreenCase{1024, 480, {}, true},
                                           ScreenCase{640, 800, {}, true},
                                           ScreenCase{1000, 600, {}, true},
                                           ScreenCase{800, 700, {}, true},
                                           ScreenCase{1024, 768, {}, true}));

TEST_F(StartUp, AnUnknownScreenEndsTheStartUpSilently)
{
    expectLogin = false;
    // Both values are below the limits of the smallest screen, yet no message may come: an unknown
    // size is told apart before the limits are applied.
    EXPECT_FALSE(startOn(-1, -1));
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_FALSE(QFile::exists(databaseFile()));
}

TEST_F(StartUp, WithoutASettingsFileTheDefaultsHoldAndNoFileIsMade)
{
    EXPECT_TRUE(startOn(1024, 768));
    // The values that hold when nothing is read: four rows per page and no serial matching. The
    // settings file keeps its relative name, which works only while the working folder stays.
    EXPECT_EQ(common::globals().u_printrow, 4);
    EXPECT_EQ(common::globals().u_jq, 0);
    EXPECT_EQ(common::globals().startupfile, QStringLiteral("server.ini"));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("server.ini"))));
}

// The text of a settings file and the two globals it must lead to.
struct SettingsCase {
    const char* text;
    int printrow;
    int jq;
};

class SettingsFile : public StartUp, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFile, GivesRowsPerPageAndSerialMatching)
{
    QFile file(QDir(folder.path()).filePath(QStringLiteral("server.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    // Closed before the start-up, so the text is on disk when the settings are read.
    file.close();
    EXPECT_TRUE(startOn(1024, 768));
    EXPECT_EQ(common::globals().u_printrow, GetParam().printrow);
    EXPECT_EQ(common::globals().u_jq, GetParam().jq);
}

// Only the [server] section counts, so printrow=12 under [other] leaves the default 4. A number
// too small is raised, 0 to 1, while text that is no number, abc, falls back to 4.
INSTANTIATE_TEST_SUITE_P(Keys, SettingsFile,
                         ::testing::Values(SettingsCase{"[server]\nprintrow=12\njq=1\n", 12, 1},
                                           SettingsCase{"[other]\nprintrow=12\n[server]\n", 4, 0},
                                           SettingsCase{"[server]\nprintrow=0\n", 1, 0},
                                           SettingsCase{"[server]\nprintrow=abc\n", 4, 0}));

TEST_F(StartUp, InAnEmptyFolderMakesTheDatabaseAndShowsTheLogInOverIt)
{
    // A value no list can have, so a handler that never ran fails the check below and does not
    // pass for an empty list.
    int usersListed = -1;
    bool splashGone = false;
    expectLogin = false;
    // What is asked here holds only while the log-in stands, so it is noted inside the handler and
    // checked after open returns.
    ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
        usersListed = login.control<QComboBox>(QStringLiteral("ddlb_1"))->count();
        splashGone = rt::findWindow(QStringLiteral("w_welc1")) == nullptr;
        rt::close(&login);
    });
    app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
    application.open(QString());
    // Cancelling the log-in is an ordinary end and gives 0; the start-ups that cannot connect give
    // 1.
    EXPECT_EQ(application.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(databaseFile()));
    EXPECT_EQ(usersListed, 1) << "the first operator of a new database";
    EXPECT_TRUE(splashGone) << "the splash gives way to the log-in";
    EXPECT_TRUE(rt::sqlca().isConnected());
    EXPECT_TRUE(rt::sqlca().procedures().contains(u"p_log"));
    EXPECT_TRUE(rt::openWindows().windows().isEmpty()) << "cancelled, nothing keeps the program running";
}

// Notes each paint of the open splash w_welc1 and whether the database file existed then.
class SplashPaints : public QObject {
public:
    explicit SplashPaints(QString databaseFile) : m_databaseFile(std::move(databaseFile))
    {
        // A filter on the application sees the events of all its widgets, so it can be in place
        // before the splash exists. Create this object before the application is opened, or the
        // first paint is missed.
        qApp->installEventFilter(this);
    }
    ~SplashPaints() override { qApp->removeEventFilter(this); }

    int paints = 0;
    bool firstBeforeTheDatabase = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Looked up at each event, since the splash opens after the filter is installed and is
        // gone again by the log-in.
        rt::Window* splash = rt::findWindow(QStringLiteral("w_welc1"));
        auto* widget = qobject_cast<QWidget*>(watched);
        // Comparing top-level windows also counts the paints of widgets inside the splash.
        if (event->type() == QEvent::Paint && splash && widget && widget->window() == splash->widget()->window()) {
            // The count is tested before it rises, so the file is looked for at the first paint
            // only; later paints may well come after the database is made.
            if (paints++ == 0)
                firstBeforeTheDatabase = !QFile::exists(m_databaseFile);
        }
        // False lets the event go on to its widget; true would swallow it and the splash would
        // stay blank.
        return false;
    }

private:
    QString m_databaseFile;
};

TEST_F(StartUp, TheSplashIsPaintedBeforeTheStartUpWorkBegins)
{
    SplashPaints splash(databaseFile());
    EXPECT_TRUE(startOn(1024, 768));
    EXPECT_GT(splash.paints, 0);
    EXPECT_TRUE(splash.firstBeforeTheDatabase) << "painted before the database was made";
}

TEST_F(StartUp, TheFirstOperatorWithTheEmptyPasswordReachesTheFrame)
{
    expectLogin = false;
    // The handler fills in nothing and presses p_2, so the log-in goes through with the operator
    // it offers by itself and an empty password.
    ui.modal.whenOpened(QStringLiteral("w_login"), [](rt::Window& login) {
        login.triggerEvent(QStringLiteral("p_2"), QStringLiteral("clicked"));
    });
    app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
    application.open(QString());
    EXPECT_TRUE(ui.dialogs.messages().empty());
    EXPECT_NE(rt::findWindow(QStringLiteral("w_main")), nullptr);
    EXPECT_EQ(common::globals().uname, QStringLiteral("管理员"));
    EXPECT_EQ(common::globals().uxgqx, QStringLiteral("1"));
}

// Another program's INSERT on the working folder's database, without waiting for a lock:
// SQLite's result code.
int insertByAnotherProgram(const QString& path, const char* sql)
{
    sqlite3* other = nullptr;
    // Opened without the create flag, so a missing database is not made here by accident. No busy
    // timeout is set, so a lock held by the program shows at once as an error code and not as a
    // delay.
    sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const int result = sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return result;
}

TEST_F(StartUp, AnotherProgramWritesWhileTheLogInOrTheFrameStands)
{
    expectLogin = false;
    int atLogin = -1;
    ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
        // The first insert comes while the log-in is still open, the second after the frame
        // stands. Either would fail if the program kept a transaction open while it waits for the
        // operator.
        atLogin = insertByAnotherProgram(databaseFile(),
                                         "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('050', '试', '')");
        login.triggerEvent(QStringLiteral("p_2"), QStringLiteral("clicked"));
    });
    app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
    application.open(QString());
    ASSERT_NE(rt::findWindow(QStringLiteral("w_main")), nullptr);
    EXPECT_EQ(atLogin, SQLITE_OK);
    EXPECT_EQ(insertByAnotherProgram(databaseFile(), "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('051', '试', '')"),
              SQLITE_OK);

    rt::Value seen;
    // Read through the program's own connection: a count of 2 shows that it sees both rows the
    // other connection wrote.
    ASSERT_TRUE(rt::sqlca().selectInto(u"SELECT count(*) FROM bmxx WHERE bmmc = '试'", {}, {&seen}).ok());
    EXPECT_EQ(seen.toInteger(), 2);
}

TEST_F(StartUp, AnUpgradeThatFailsStopsTheProgramNamingTheFileAndTheStatement)
{
    expectLogin = false;
    // A database of the release before the departments, in which a view has the name the
    // departments' table needs.
    QFile fixture(QStringLiteral(SOURCE_ROOT "/tests/app/fixtures/database_before_departments.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().toUtf8().constData(), &made), SQLITE_OK);
    // SQLite keeps tables and views in one name space, so the added view bmxx makes the upgrade's
    // CREATE TABLE bmxx fail. The view comes last, after the fixture's own statements have run.
    ASSERT_EQ(sqlite3_exec(made, fixture.readAll().append("CREATE VIEW bmxx AS SELECT 1 AS x;").constData(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(made);

    app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
    application.open(QString());
    EXPECT_EQ(application.exitCode(), 1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("不能连接数据库!"));
    const QString text = ui.dialogs.messages().front().text;
    // Only the beginning is compared: the upgrade file and the start of its statement. What
    // follows is left open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("数据库升级失败: 060_departments.sql: CREATE TABLE bmxx ("))) << text.toStdString();
    EXPECT_FALSE(rt::sqlca().isConnected());
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_login")), nullptr);
    sqlite3* check = nullptr;
    sqlite3_open(databaseFile().toUtf8().constData(), &check);
    sqlite3_stmt* recorded = nullptr;
    // A new connection sees only what was committed. Preparing the query must fail because the
    // table schema_file is not there, which shows that the failed upgrade was rolled back. The
    // statement then stays null, and finalizing null does nothing.
    EXPECT_NE(sqlite3_prepare_v2(check, "SELECT * FROM schema_file", -1, &recorded, nullptr), SQLITE_OK)
        << "nothing of the upgrade stays";
    sqlite3_finalize(recorded);
    sqlite3_close(check);
}

TEST_F(StartUp, AFailedConnectionIsReportedAndTheLogInNeverOpens)
{
    expectLogin = false;
    // A folder in the place of the database file cannot be opened as one.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("rozovu.db")));
    app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
    application.open(QString());
    EXPECT_EQ(application.exitCode(), 1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("不能连接数据库!"));
    EXPECT_FALSE(rt::sqlca().isConnected());
    EXPECT_NE(rt::findWindow(QStringLiteral("w_welc1")), nullptr) << "the splash stays behind the message";
}

// A file in the database's place that is another program's or whose first page is torn: the
// start-up ends saying so in the operator's words, the file named on the next line.
TEST_F(StartUp, AFileThatIsNoDatabaseOrIsDamagedIsToldByItsCause)
{
    expectLogin = false;
    // Each case spoils a good database in its own way and names the sentence the operator must
    // read.
    const struct {
        const char* name;
        std::function<void(QFile&)> write;
        const char* told;
    } cases[] = {
        {"a text file",
         [](QFile& file) {
             // The whole database gives way to 40 copies of a settings text, so the file no longer
             // begins with SQLite's header and is not taken for a database.
             file.resize(0);
             file.write(QByteArray("[server]\r\nprintrow=4\r\n").repeated(40));
         },
         "该文件不是数据库文件或已损坏,请用备份恢复!"},
        {"a torn first page",
         [](QFile& file) {
             // The first 100 bytes are SQLite's file header and stay whole, so the file still
             // passes for a database. The 300 bytes after them hold the start of the first page's
             // structure, so the damage shows only when that page is read.
             file.seek(100);
             file.write(QByteArray(300, '\xFF'));
         },
         "数据库文件已损坏,请用备份恢复!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file spoiled by the case before must go, or the table could not be created for this
        // one.
        QFile::remove(databaseFile());
        sqlite3* made = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().toUtf8().constData(), &made), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(made, "CREATE TABLE jldw (jl VARCHAR(2) PRIMARY KEY, jlmc VARCHAR(10))", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(made);
        QFile file(databaseFile());
        // ReadWrite keeps the content, which the second case needs because it overwrites only a
        // part.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        c.write(file);
        file.close();

        // The messages of all cases gather in one list, so each case checks that exactly one was
        // added and reads the last.
        const std::size_t before = ui.dialogs.messages().size();
        app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
        application.open(QString());
        EXPECT_EQ(application.exitCode(), 1);
        ASSERT_EQ(ui.dialogs.messages().size(), before + 1);
        const rt::DialogRequest told = ui.dialogs.messages().back();
        EXPECT_EQ(told.title, QStringLiteral("不能连接数据库!"));
        EXPECT_TRUE(told.text.startsWith(QString::fromUtf8(c.told) + QLatin1Char('\n'))) << told.text.toStdString();
        EXPECT_TRUE(told.text.endsWith(QStringLiteral("rozovu.db"))) << told.text.toStdString();
        EXPECT_FALSE(rt::sqlca().isConnected());
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_login")), nullptr);
        // A failed start-up leaves the splash open; it is closed here so that the next case begins
        // without windows.
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    }
}

// While it lives, the calling thread writes only what the modes of files and folders let
// their owner write, as the operator's program does: the test runs as any user, root too,
// whose override of the modes is put aside (and taken up again at the end).
class ModesApply {
public:
    ModesApply()
    {
        // This version of the interface passes the capabilities as two 32-bit halves, hence the
        // arrays of two. The process id in the header stays 0, which means the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_held = ::syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_held)
            return;
        // Only the effective set of a copy is reduced. The permitted set stays as it was, and that
        // is what allows the destructor to raise the capabilities again. Both bits are below 32,
        // so they lie in the first half.
        __user_cap_data_struct without[2] = {m_before[0], m_before[1]};
        without[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_held = ::syscall(SYS_capset, &m_header, without) == 0;
    }
    ~ModesApply()
    {
        // Nothing is put back when the change did not take place, since m_before may then never
        // have been filled.
        if (m_held)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    // To be asserted before the start-up: if the override were still in force, root could write in
    // spite of the modes and the case would prove nothing.
    bool held() const { return m_held; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[2]{};
    bool m_held = false;
};

// A database the program could open but not write to, the file or its folder read-only, is
// told at start-up by its cause, the file named on the next line, as a file that cannot be
// opened is; the log-in never opens, so no operator meets the refusal at the first save.
TEST_F(StartUp, AReadOnlyDatabaseOrFolderIsToldBeforeTheLogIn)
{
    expectLogin = false;
    // The execute bit lets the folder still be entered, so the database can be found and opened.
    // Without the write bit SQLite cannot create its journal beside the file, even though the file
    // itself is writable.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const struct {
        const char* name;
        const QString path;
        QFileDevice::Permissions mode;
        const char* told;
    } cases[] = {
        {"the file", databaseFile(), QFileDevice::ReadOwner, "数据库文件只读,不能保存!"},
        {"the folder", folder.path(), readOnly, "数据库文件所在的文件夹只读,不能保存!"},
    };
    {
        // A database of this program, made in a first start-up.
        ui.modal.whenOpened(QStringLiteral("w_login"), [](rt::Window& login) { rt::close(&login); });
        // Made while the modes still allow writing, so the later refusals can come only from the
        // modes and not from a missing or unfinished database.
        app::drosmere first([] { return rt::ScreenSize{1024, 768}; });
        first.open(QString());
        ASSERT_EQ(first.exitCode(), 0);
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        // Disconnected so that each case opens the file anew under its changed mode.
        rt::sqlca().disconnect();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFileDevice::Permissions before = QFile::permissions(c.path);
        ASSERT_TRUE(QFile::setPermissions(c.path, c.mode));
        const std::size_t told = ui.dialogs.messages().size();
        {
            // Lives only for this one start-up; the block ends before the modes are put back and
            // the results are checked.
            const ModesApply modes;
            ASSERT_TRUE(modes.held());
            app::drosmere application([] { return rt::ScreenSize{1024, 768}; });
            application.open(QString());
            EXPECT_EQ(application.exitCode(), 1);
        }
        // Put back before the checks on the message, so a failing check does not leave the folder
        // read-only, when its content could not be deleted.
        ASSERT_TRUE(QFile::setPermissions(c.path, before));
        ASSERT_EQ(ui.dialogs.messages().size(), told + 1);
        const rt::DialogRequest box = ui.dialogs.messages().back();
        EXPECT_EQ(box.title, QStringLiteral("不能连接数据库!"));
        EXPECT_EQ(box.text, QString::fromUtf8(c.told) + QLatin1Char('\n') + QDir::toNativeSeparators(databaseFile()));
        EXPECT_FALSE(rt::sqlca().isConnected());
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_login")), nullptr);
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    }
}

struct VersionCase {
    long getVersion;
    int number;
    bool registers;
};

class WindowsVersion : public ::testing::TestWithParam<VersionCase> {};

// The lowest byte is the major version and the next one the minor: 0x0105 gives 5 * 100 + 1 = 501,
// and 0x5A04 gives 4 * 100 + 90 = 490. Higher bits do not count, so 0x23F00105 is 501 too.
// Registering goes by single versions and not by a range: 351 and 490 are refused although lower
// and higher numbers are accepted.
TEST_P(WindowsVersion, RegistersTheDataSourceOnlyOnTheListedVersions)
{
    EXPECT_EQ(app::drosmere::versionNumber(GetParam().getVersion), GetParam().number);
    EXPECT_EQ(app::drosmere::registersDataSource(GetParam().getVersion), GetParam().registers);
}

INSTANTIATE_TEST_SUITE_P(Versions, WindowsVersion,
                         ::testing::Values(VersionCase{0x0105, 501, true},    // XP
                                           VersionCase{0x0106, 601, false},   // 7
                                           VersionCase{0x5A04, 490, false},   // Me
                                           VersionCase{0x0A04, 410, true},    // 98
                                           VersionCase{0x0004, 400, true},    // 95, NT 4.0
                                           VersionCase{0x0A03, 310, true},    // NT 3.1
                                           VersionCase{0x3303, 351, false},   // NT 3.51
                                           VersionCase{0x0205, 502, true},    // Server 2003
                                           VersionCase{0x23F00105, 501, true}));

// The program's icon stands on the application: a window opened shows it, at every size a
// title bar or a task bar asks for, and it is the stock picture "AppIcon!" the frame names.
TEST(ProgramIcon, EveryWindowShowsTheProgramsOwnIcon)
{
    app::prepareApplication();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // A pixmap is never larger than asked for but can be smaller, so an exact size shows that the
    // icon really offers it, up to 256.
    for (const int size : {16, 32, 48, 256})
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    // The window sets no icon of its own, so what it reports comes from the application.
    QWidget window;
    EXPECT_EQ(window.windowIcon().pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
    const QImage stock = rt::pictures::load(u"AppIcon!").toImage();
    // Images of different formats do not compare equal as they stand, so both are brought to one
    // format and the pixels alone decide.
    EXPECT_EQ(stock.convertToFormat(QImage::Format_ARGB32), icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32));
    // Drawn: a teal tile with something on it, transparent outside its rounded corners.
    const QImage drawn = icon.pixmap(64, 64).toImage();
    // Three points on the 64x64 picture: the corner lies outside the rounded tile, (6, 32) on bare
    // tile near the left edge, and (30, 28) on the drawing. Changed artwork may need other points.
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    const QColor tile = drawn.pixelColor(6, 32);
    EXPECT_GT(tile.green(), tile.red());
    EXPECT_NE(drawn.pixelColor(30, 28), tile);
    // The icon belongs to the whole application, so it is cleared for the tests that follow in
    // this process.
    QApplication::setWindowIcon(QIcon());
}

} // namespace
