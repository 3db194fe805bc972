// The data-source registration on the registry file: written from one folder, it holds
// for that folder only.
#include "app/gf_register.h"
#include "app/gf_register_check.h"

#include "settings/registry.h"
#include "ui/testing/ui_test_scope.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test two sibling folders, F and G, under one temporary root. The tests change the
// working folder of the whole process, because the registration takes its paths from there.
class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("F")));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("G")));
    }
    // Runs before the members are destroyed, so the process has left the temporary tree by the
    // time root removes it.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // A failed assertion here ends just this helper, not the test that called it.
    void enter(const QString& name) { ASSERT_TRUE(QDir::setCurrent(QDir(root.path()).filePath(name))); }

    QTemporaryDir root;
    QString previousFolder;
    rt::testing::UiTestScope ui;
};

TEST_F(Registration, HoldsForTheFolderItWasWrittenFromOnly)
{
    // The file lies beside F and G rather than in either, so both folders read the same
    // registration.
    const rt::Registry shared(QDir(root.path()).filePath(QStringLiteral("registry.ini")));
    enter(QStringLiteral("F"));
    EXPECT_EQ(app::gf_register_check(shared), -1) << "nothing registered yet";
    EXPECT_EQ(app::gf_register(shared), 1);
    EXPECT_EQ(app::gf_register_check(shared), 1);
    QString databaseFile;
    ASSERT_EQ(shared.get(rt::kDataSourceKey, QStringLiteral("databasefile"), databaseFile), 1);
    // The current path is joined with a backslash whatever separators it holds itself, so a path
    // ending in /F becomes one ending in /F\rozovu.db.
    EXPECT_EQ(databaseFile, QDir::currentPath() + QStringLiteral("\\rozovu.db"));
    // Nothing but the working folder changes here: the registry file still holds the values
    // written from F, and they no longer match.
    enter(QStringLiteral("G"));
    EXPECT_EQ(app::gf_register_check(shared), -1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(Registration, AChangedValueFailsTheCheck)
{
    const rt::Registry shared(QDir(root.path()).filePath(QStringLiteral("registry.ini")));
    enter(QStringLiteral("F"));
    ASSERT_EQ(app::gf_register(shared), 1);
    // Replaces a single value after a complete registration, so the failing check can be put down
    // to this value alone.
    ASSERT_EQ(shared.set(rt::kDataSourceKey, QStringLiteral("DataBaseName"), QStringLiteral("mydatabase")), 1);
    EXPECT_EQ(app::gf_register_check(shared), -1) << "letter case counts in the data";
}

TEST_F(Registration, AFailedWriteIsReportedAndReturnsMinusOne)
{
    // A folder where the registry file should be cannot be written.
    const QString blocked = QDir(root.path()).filePath(QStringLiteral("blocked"));
    // Making a directory under the registry's file name lets the write fail without touching
    // permissions.
    ASSERT_TRUE(QDir().mkpath(blocked));
    enter(QStringLiteral("F"));
    // The reply is queued beforehand because the error message comes up inside gf_register.
    ui.dialogs.answer(1);
    EXPECT_EQ(app::gf_register(rt::Registry(blocked)), -1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("错误"));
    EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("应用程序无法设置ODBC DRIVERS，系统将终止运行"));
    EXPECT_EQ(ui.dialogs.messages().front().icon, rt::MessageIcon::StopSign);
}

TEST_F(Registration, AFolderEndingInABackslashIsJoinedAsItStands)
{
    // The C++ literal stands for shop with one backslash at its end, which is an ordinary
    // character in a name where the platform separates folders by slashes alone.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("shop\\")));
    const rt::Registry shared(QDir(root.path()).filePath(QStringLiteral("registry.ini")));
    enter(QStringLiteral("shop\\"));
    ASSERT_EQ(app::gf_register(shared), 1);
    EXPECT_EQ(app::gf_register_check(shared), 1);
    QString start;
    ASSERT_EQ(shared.get(rt::kDataSourceKey, QStringLiteral("start"), start), 1);
    // The folder's own backslash is kept and the joining one added, so the value contains
    // shop\\odbc with two backslashes. The next check spells that out, where four in the literal
    // stand for two.
    EXPECT_EQ(start, QDir::currentPath() + QStringLiteral("\\odbc\\dbeng50.EXE -Q"));
    EXPECT_TRUE(start.contains(QStringLiteral("shop\\\\odbc")));
}

// A folder whose name holds a line break cannot go into the paths: the driver's Driver and
// Setup fail, and the registration stops with their message before the data-source list.
TEST_F(Registration, TheDriverPathsFailingStopBeforeTheDataSources)
{
    // The name holds a real line break, which reaches the registry values through the current
    // path.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("two\nlines")));
    const rt::Registry shared(QDir(root.path()).filePath(QStringLiteral("registry.ini")));
    enter(QStringLiteral("two\nlines"));
    ui.dialogs.answer(1);
    EXPECT_EQ(app::gf_register(shared), -1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("应用程序无法设置ODBCINST.INI，系统将终止运行"));
    EXPECT_EQ(ui.dialogs.messages().front().icon, rt::MessageIcon::StopSign);
    const QString driverKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\Sybase SQL Anywhere 5.0");
    QString value;
    // These lookups follow the order of the writing: get returns 1 for a value that is there and
    // -1 for one that is not, which shows where the registration stopped.
    EXPECT_EQ(shared.get(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\ODBC DRIVERS"),
                         QStringLiteral("Sybase SQL Anywhere 5.0"), value), 1);
    EXPECT_EQ(shared.get(driverKey, QStringLiteral("CPTimeout"), value), 1) << "written before the failure, kept";
    EXPECT_EQ(shared.get(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ODBC\\ODBCINST.INI\\ODBC Data Sources"),
                         QStringLiteral("rozovu_jd"), value), -1) << "nothing written after the failing step";
    // What was written before the stop does not count as a registration.
    EXPECT_EQ(app::gf_register_check(shared), -1);
}

} // namespace
