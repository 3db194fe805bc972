/*
 * Prepares the surroundings in which the frame can be opened by class name: working folder,
 * globals, window classes, database and a recording p_logout. SetUp builds them in that order and
 * TearDown takes them down again. Rights are rows in qxb for the operator in the globals, so a
 * test grants them after SetUp and before openFrame. The globals, the working folder and sqlca
 * outlive a single test, which is why both ends reset them.
 */
#include "frame_fixture.h"

#include "app/database_file.h"
#include "app/menu/m_main.h"
#include "app/register_all_windows.h"
#include "app/w_main.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QDir>

#include <gtest/gtest.h>

namespace frame_tests {

namespace {

class StandIn : public rt::Window {
public:
    StandIn() : rt::Window(rt::WindowKind::Main) { setSize(800, 600); }
};

} // namespace

void FrameTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    common::globals() = {};
    common::globals().uname = QStringLiteral("收银员");
    common::globals().ugsmc = QStringLiteral("海湾通讯");
    app::registerAllWindows(rt::windowClasses());
    for (const char* name : {"w_khxx", "w_ywyxx", "w_ysd", "w_xsd", "w_gsxx", "w_cx_xs"})
        rt::windowClasses().add<StandIn>(QString::fromLatin1(name));
    ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
    // The handler captures this fixture and writes to loggedOut, so a test can read afterwards who
    // was logged out and how often.
    rt::sqlca().procedures().add(QStringLiteral("p_logout"), {QStringLiteral("name")},
                                 [this](rt::Transaction&, const QList<rt::Value>& arguments) {
                                     loggedOut << arguments.value(0).toString();
                                     return rt::ProcedureResult::of(rt::SqlStatus::success());
                                 });
    ui.dialogs.acknowledgeOkMessages();
}

void FrameTest::TearDown()
{
    // Windows close before the disconnect, while the connection they may use still stands; Force
    // is the mode for a teardown that can't wait for an answer.
    rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    rt::sqlca().disconnect();
    QDir::setCurrent(previousFolder);
    common::globals() = {};
}

void FrameTest::grant(const QStringList& rights)
{
    for (const QString& right : rights)
        ASSERT_TRUE(rt::sqlca()
                        .execute(u"INSERT INTO qxb (dm, cdqx) VALUES (?, ?)",
                                 rt::SqlParams::positional({common::globals().uname, right}))
                        .ok());
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

void FrameTest::grantEverything()
{
    // A menu built only to read its entry names; drop-down titles count as entries too, separators
    // carry no right.
    app::m_main names;
    QStringList rights;
    names.forEachDescendant([&](rt::MenuItem& item) {
        if (!item.isSeparator())
            rights << item.name();
    });
    grant(rights);
}

app::w_main* FrameTest::openFrame()
{
    if (rt::open(QStringLiteral("w_main")) != 1)
        return nullptr;
    return rt::findWindow<app::w_main>(QStringLiteral("w_main"));
}

int FrameTest::openCount(const QString& className) const
{
    int count = 0;
    // Each comparison adds 0 or 1; a listed window that is no longer open adds nothing.
    for (rt::Window* window : rt::openWindows().windows())
        count += window->isOpen() && window->className().compare(className, Qt::CaseInsensitive) == 0;
    return count;
}

} // namespace frame_tests
