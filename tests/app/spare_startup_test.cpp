// The spare application objects: their screen check has no recommended size, and they
// connect to the database that server.ini names, or report why not.
#include "app/database_file.h"
#include "app/m_m1.h"
#include "app/pravik.h"
#include "app/register_app_windows.h"
#include "app/spareapp.h"
#include "schema_files.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Start = std::function<void(std::function<rt::ScreenSize()>)>;

// The start is held as a function taking the screen query, so one set of tests can drive both
// objects without a base class in common.
struct SpareCase {
    const char* name;
    Start start;
};

class SpareStartUp : public ::testing::TestWithParam<SpareCase> {
protected:
    // The working folder moves to the temporary one before anything starts, so server.ini and
    // rozovu.db are looked for there and not where the tests were launched.
    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        app::registerAppWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
    }
    // Windows close while the connection still stands, and the old working folder is taken up
    // again before the temporary one is deleted with the fixture.
    void TearDown() override
    {
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
        QDir::setCurrent(previousFolder);
    }

    void writeSettings(const QByteArray& text)
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("server.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void start(int width, int height)
    {
        // The size is captured by value, so the query does not depend on this call's arguments
        // still being there.
        GetParam().start([=] { return rt::ScreenSize{width, height}; });
    }

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::UiTestScope ui;
};

TEST_P(SpareStartUp, ATooSmallScreenStopsIt)
{
    start(799, 599);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("本软件需运行在600X800以上的显示模式下面!")});
    EXPECT_FALSE(rt::sqlca().isConnected());
}

TEST_P(SpareStartUp, ConnectsToTheNamedDatabaseAndShowsTheLogIn)
{
    {
        // The database is made by a transaction of its own that ends with the block, so the object
        // under test finds a finished file and connects through rt::sqlca().
        rt::Transaction install;
        ASSERT_TRUE(app::connectDatabase(install, folder.path(), schema::files()).ok());
    }
    writeSettings("[server]\ndbms=ODBC\ndatabase=rozovu.db\nservername=\n");
    bool loginShown = false;
    // The log-in is closed as soon as it opens, as an operator who cancels would do; the
    // connection must outlast it.
    ui.modal.whenOpened(QStringLiteral("w_login"), [&](rt::Window& login) {
        loginShown = true;
        rt::close(&login);
    });
    start(800, 600);
    EXPECT_TRUE(ui.dialogs.messages().empty()) << "no recommended-size message";
    EXPECT_TRUE(loginShown);
    EXPECT_TRUE(rt::sqlca().isConnected());
}

TEST_P(SpareStartUp, WithoutADatabaseNameTheConnectionFailsAndTheLogInStaysShut)
{
    // The section is there but has no database key. That must be told as a fault of the settings,
    // and no rozovu.db may be made by default.
    writeSettings("[server]\ndbms=ODBC\n");
    start(1024, 768);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("不能连接数据库!"));
    EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("配置文件server.ini中没有指定数据库文件!"));
    EXPECT_FALSE(rt::sqlca().isConnected());
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("rozovu.db"))));
}

// The last argument names each test after its object, so a failure reads as pravik or spareapp and
// not as an index.
INSTANTIATE_TEST_SUITE_P(
    Objects, SpareStartUp,
    ::testing::Values(SpareCase{"pravik", [](auto screen) { app::pravik(screen).open(QString()); }},
                      SpareCase{"spareapp", [](auto screen) { app::spareapp(screen).open(QString()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopUpMenu, HoldsOneItemThatDoesNothing)
{
    app::m_m1 menu;
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), QStringLiteral("增加"));
    EXPECT_EQ(menu.actions().front()->objectName(), QStringLiteral("m_增加"));
    // Triggering the item must simply return; there is no effect to check.
    menu.actions().front()->trigger();
}

} // namespace
