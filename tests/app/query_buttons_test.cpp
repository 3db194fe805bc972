// The query buttons of the documents open the query consoles, as the operator presses them,
// with the first operator logged in on a new database.
#include "logged_in_fixture.h"

#include "app/database_file.h"
#include "app/register_all_windows.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using QueryButtons = app_tests::LoggedInOnANewDatabase;

TEST_F(QueryButtons, EachDocumentsQueryButtonOpensItsConsole)
{
    struct Case {
        const char* document;
        const char* button;
        const char* caption;
        const char* console;
    };
    for (const Case& c : {Case{"w_cprk", "cb_8", "入库查询", "w_cx_cprk"}, Case{"w_ylly", "cb_8", "领用查询", "w_cx_lyd"},
                          Case{"w_ysd_qckc", "cb_8", "期初库存查询", "w_cx_qckc"}, Case{"w_ysd", "cb_8", "进货查询", "w_cx_jhd"},
                          Case{"w_cpcf", "cb_8", "拆分查询", "w_cx_jhd"}}) {
        SCOPED_TRACE(c.document);
        ASSERT_EQ(rt::open(QString::fromLatin1(c.document)), 1);
        rt::Window* document = rt::findWindow(QString::fromLatin1(c.document));
        ASSERT_NE(document, nullptr);
        auto* button = document->control<rt::widgets::CommandButton>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        if (c.caption)
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        // The split's 拆分查询 stands disabled until its document allows it; its handler is the same.
        if (button->isEnabled())
            button->click();
        else
            document->triggerEvent(QString::fromLatin1(c.button), QStringLiteral("clicked"));
        rt::Window* console = rt::findWindow(QString::fromLatin1(c.console));
        ASSERT_NE(console, nullptr);
        EXPECT_TRUE(console->isOpen());
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    }
}

} // namespace
