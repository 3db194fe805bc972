// The places-of-origin window: saves that report, log and read the rows again, refusals that
// keep the rows and the window, and the modify right for stored origins.
#include "masterdata/origins/register_origin_windows.h"

#include "masterdata_database.h"
#include "typed_cells.h"

#include "tests/runtime/list/views/typing.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class Origins : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        masterdata::registerOriginWindows(rt::windowClasses());
    }

    rt::Window& open()
    {
        EXPECT_EQ(rt::open(QStringLiteral("w_cd")), 1);
        window = rt::findWindow(QStringLiteral("w_cd"));
        return *window;
    }

    rt::list::ListControl& grid() { return list(*window, "dw_1"); }
    rt::list::ListStore& rows() { return *grid().store(); }
    void click(const char* button) { MasterdataDatabase::click(*window, button); }
};

TEST_F(Origins, SaveReportsLogsAndReadsTheRowsAgainWithoutTheUntypedOnes)
{
    rt::Window& w = open();
    EXPECT_EQ(w.title(), QStringLiteral("产地信息录入"));
    ui.dialogs.acknowledgeOkMessages();
    click("cb_3");   // nothing pending
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据已保存成功!")});
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID || ':' || JOB FROM LOG")), QStringLiteral("管理员:产地信息维护成功"));

    click("cb_1");
    click("cb_1");
    ASSERT_EQ(grid().setText(1, u"cdmc", QStringLiteral("深圳")), 1);
    click("cb_3");
    EXPECT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(cdmc) FROM cd")), QStringLiteral("深圳"));
    EXPECT_GT(rows().item(1, u"id").toInteger(), 0);

    // Rows never typed into are nothing to save or to ask about.
    click("cb_1");
    const qsizetype before = ui.dialogs.messageTexts().size();
    EXPECT_EQ(rt::close(window), 1);
    EXPECT_EQ(ui.dialogs.messageTexts().size(), before);
}

TEST_F(Origins, ARefusedSaveKeepsTheRowsAndOkAtClosingKeepsTheWindow)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cd BEFORE INSERT ON cd BEGIN SELECT RAISE(ABORT, '产地被拒绝'); END"));
    open();
    click("cb_1");
    ASSERT_EQ(grid().setText(1, u"cdmc", QStringLiteral("东莞")), 1);
    ui.dialogs.acknowledgeOkMessages();
    click("cb_3");   // the database's own notice, then the window's
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据保存失败!"));
    ASSERT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(rows().item(1, u"cdmc").toString(), QStringLiteral("东莞"));
    const QString logged = text(QStringLiteral("SELECT JOB FROM LOG"));
    EXPECT_TRUE(logged.startsWith(QStringLiteral("产地信息维护失败"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("产地被拒绝"))) << logged.toStdString();

    ui.dialogs.answer(1);   // OK: save
    EXPECT_EQ(rt::close(window), 0);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(rows().item(1, u"cdmc").toString(), QStringLiteral("东莞"));
    ui.dialogs.answer(2);   // Cancel
    EXPECT_EQ(rt::close(window), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM cd")), QStringLiteral("0"));
}

// A save the database refuses for a cause of its own tells it once, in the system's words,
// after the failure text; the next save stores the row once the cause is gone.
TEST_F(Origins, ASaveRefusedByTheDatabaseTellsItsCauseOnce)
{
    open();
    click("cb_1");
    ASSERT_EQ(grid().setText(1, u"cdmc", QStringLiteral("东莞")), 1);
    ui.dialogs.acknowledgeOkMessages();
    ASSERT_TRUE(rt::sqlca().execute(u"PRAGMA query_only = 1").ok());
    click("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据保存失败!\n数据库文件只读,不能保存!")});
    ASSERT_TRUE(rt::sqlca().execute(u"PRAGMA query_only = 0").ok());
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM cd")), QStringLiteral("0"));
    click("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(cdmc) FROM cd")), QStringLiteral("东莞"));
}

TEST_F(Origins, DeleteAsksAndWritesWithWhatIsPending)
{
    exec(QStringLiteral("INSERT INTO cd (cdmc) VALUES ('深圳'), ('东莞')"));
    open();
    ui.dialogs.answer(2);   // No
    EXPECT_EQ(grid().setRow(1), 1);
    click("cb_2");
    EXPECT_EQ(rows().rowCount(), 2);
    ASSERT_EQ(grid().setText(2, u"bz", QStringLiteral("广东")), 1);
    EXPECT_EQ(grid().setRow(1), 1);
    ui.dialogs.answer(1);   // Yes
    click("cb_2");
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("信息录入"));
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("请确认是否删除当前记录?"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(cdmc || bz) FROM cd")), QStringLiteral("东莞广东"));

    // On an empty list the question comes and nothing goes.
    exec(QStringLiteral("DELETE FROM cd"));
    rows().retrieve();
    ui.dialogs.answer(1);
    click("cb_2");
    EXPECT_EQ(rows().rowCount(), 0);
}

TEST_F(Origins, StoredOriginsNeedTheModifyRight)
{
    common::globals().uxgqx = QStringLiteral("0");
    exec(QStringLiteral("INSERT INTO cd (cdmc) VALUES ('深圳')"));
    open();
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(grid().setText(1, u"cdmc", QStringLiteral("改名")), -1);
    EXPECT_EQ(rows().item(1, u"cdmc").toString(), QStringLiteral("深圳"));
    EXPECT_EQ(grid().setRow(1), 1);
    click("cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{QStringLiteral("你不具备修改数据权限"), QStringLiteral("你不具备删除数据权限")}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM cd")), QStringLiteral("1"));

    click("cb_1");   // adding stays open
    ASSERT_EQ(grid().setText(2, u"cdmc", QStringLiteral("东莞")), 1);
    click("cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM cd")), QStringLiteral("2"));
}

// Typed into and saved with the mouse, a row the database refuses is told by the list, then
// by the window, and stays for the operator to mend.
TEST_F(Origins, ARefusedSaveIsToldByTheListThenByTheWindow)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cd BEFORE INSERT ON cd BEGIN SELECT RAISE(ABORT, '产地被拒绝'); END"));
    open();
    test::pressButton(*window, "cb_1");
    test::typeIntoCell(*window, grid(), 1, u"cdmc", QStringLiteral("东莞"));
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(test::pressAndRead(ui.dialogs, *window, "cb_3"), QStringLiteral("数据库错误|数据保存失败!"));
    EXPECT_EQ(rows().item(1, u"cdmc").toString(), QStringLiteral("东莞"));
}

} // namespace
