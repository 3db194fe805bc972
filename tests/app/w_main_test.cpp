// The frame's opening prepares the database: the default partner rows, and the schema
// upgrade with its notice when the stored version is another.
#include "app/database_file.h"
#include "app/f_ver.h"
#include "app/register_app_windows.h"
#include "schema_files.h"

#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts the paints of the open notice w_message.
class NoticePaints : public QObject {
public:
    // A filter on the application object sees events for every object in its thread, so the
    // counter can be built before the notice exists. It must be alive before w_main opens, or the
    // paints are missed.
    NoticePaints() { qApp->installEventFilter(this); }
    ~NoticePaints() override { qApp->removeEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Looked up again at each event because the notice opens and closes while the counter
        // lives; a pointer kept from an earlier event could outlast its window.
        rt::Window* notice = rt::findWindow(QStringLiteral("w_message"));
        auto* widget = qobject_cast<QWidget*>(watched);
        // Comparing top-level windows makes the paint of a control inside the notice count as well
        // as the paint of the notice itself.
        if (event->type() == QEvent::Paint && notice && widget && widget->window() == notice->widget()->window())
            ++paints;
        // False passes the event on; true would swallow it and nothing would be painted.
        return false;
    }
};

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::registerAppWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
        // Only windows with an st_1 control leave a text here, read at the moment they open, since
        // the notice is gone by the time rt::open returns.
        connection = QObject::connect(&rt::openWindows(), &rt::OpenWindows::opened, [this](rt::Window* window) {
            if (auto* text = window->control<rt::widgets::StaticText>(QStringLiteral("st_1")))
                notices << text->text();
        });
    }
    void TearDown() override
    {
        // The lambda holds this fixture's pointer, so it is cut off first. The windows then close
        // while the database is still connected, and the folder goes last, with the fixture.
        QObject::disconnect(connection);
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::sqlca().disconnect();
    }

    int partners(const QString& code)
    {
        rt::Value count;
        rt::sqlca().selectInto(u"SELECT COUNT(*) FROM yhda WHERE orderno = ?", rt::SqlParams::positional({code}),
                               {&count});
        return int(count.toInteger());
    }

    QTemporaryDir folder;
    rt::testing::UiTestScope ui;
    QMetaObject::Connection connection;
    QStringList notices;
};

TEST_F(Frame, AnOldDatabaseIsUpgradedUnderTheNotice)
{
    ASSERT_TRUE(rt::sqlca().execute(u"UPDATE yhda SET bz = 'V7.0.1' WHERE orderno = 'zzsys'").ok());
    ASSERT_TRUE(rt::sqlca().execute(u"DELETE FROM yhda WHERE orderno = '零售'").ok());
    ASSERT_TRUE(rt::sqlca().commit().ok());
    NoticePaints notice;
    ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
    // List equality also fails on a second notice, or on any other window that opens with an st_1
    // text.
    EXPECT_EQ(notices, QStringList{QStringLiteral("版本升级中....")});
    EXPECT_GT(notice.paints, 0) << "the notice is on the screen while the upgrade runs";
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << "the notice goes once the upgrade is done";
    EXPECT_EQ(app::f_ver(rt::sqlca(), app::kSchemaVersion), 1);
    EXPECT_EQ(partners(QStringLiteral("零售")), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(Frame, ACurrentDatabaseOpensWithoutNotice)
{
    ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
    EXPECT_TRUE(notices.isEmpty());
    // Exactly one: a missing row and a doubled row both fail.
    EXPECT_EQ(partners(QStringLiteral("zzsys")), 1);
    EXPECT_EQ(partners(QStringLiteral("零售")), 1);
}

} // namespace
