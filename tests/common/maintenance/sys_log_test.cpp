// The operation log window: newest first, and a clearing that needs the modify right and
// leaves its own row.
#include "maintenance_database.h"

#include "common/globals/app_globals.h"
#include "common/log/f_log.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "list/views/view_layout.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {

// Each test starts from the same two log rows, 张三's older and 李四's newer, so the counts expected
// below are worked out from two.
class LogWindow : public MaintenanceTest {
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        common::f_log(QStringLiteral("张三"), QStringLiteral("仓库信息维护成功"));
        // The gap gives the two rows different times. With equal times, newest first would not say
        // which of them leads.
        clock.advanceSeconds(60);
        // The text holds both a single and a double quote, so a log statement that let a quote end
        // its literal would lose or cut this row.
        common::f_log(QStringLiteral("李四"), QStringLiteral("客户'信息\"维护失败"));
        ui.dialogs.acknowledgeOkMessages();
    }

    rt::Window* openLog()
    {
        rt::open(QStringLiteral("w_sys_log"));
        return rt::findWindow(QStringLiteral("w_sys_log"));
    }

    // The window must be open and hold dw_1, as neither pointer is checked. The store is looked up
    // again on each call.
    static rt::list::ListStore& rows(rt::Window& window)
    {
        return *window.control<rt::list::ListControl>(QStringLiteral("dw_1"))->store();
    }
};

TEST_F(LogWindow, ListsTheLogNewestFirstAsStored)
{
    rt::Window* window = openLog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("sys_log"));
    rt::list::ListStore& log = rows(*window);
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.item(1, u"loginid").toString(), QStringLiteral("李四"));
    EXPECT_EQ(log.item(1, u"job").toString(), QStringLiteral("客户'信息\"维护失败"));
    EXPECT_EQ(log.item(2, u"job").toString(), QStringLiteral("仓库信息维护成功"));
    auto* list = window->control<rt::list::ListControl>(QStringLiteral("dw_1"));
    // The store counts rows from 1 and the Qt model from 0, so model row 0 is the store's row 1,
    // 李四's entry.
    const QModelIndex shown = list->gridView()->model()->index(0, list->viewLayout()->cellIndex(u"logindate"));
    EXPECT_EQ(shown.data().toString(), QStringLiteral("2024-03-05 14:31:15"));
    EXPECT_EQ(list->gridView()->model()->headerData(shown.column(), Qt::Horizontal).toString(), QStringLiteral("操作时间"));
}

TEST_F(LogWindow, AClickOnAHeadingSortsByThatColumn)
{
    // With a third, later row the four orders compared here all differ: newest first is 付, 客, 仓,
    // by text 仓, 付, 客, its reverse 客, 付, 仓, and oldest first 仓, 客, 付. Two rows could show only two
    // orders.
    clock.advanceSeconds(60);
    common::f_log(QStringLiteral("王五"), QStringLiteral("付款单删除成功"));
    rt::Window* window = openLog();
    auto* list = window->control<rt::list::ListControl>(QStringLiteral("dw_1"));
    auto clickHeading = [&](const QString& heading) {
        // Pending layout and paint events run first, so that the heading's rectangle is the one
        // now on screen.
        QApplication::processEvents();
        const QRect place = list->objectRect(0, heading);
        ASSERT_FALSE(place.isEmpty()) << heading.toStdString();
        // The click has to go to the innermost child under the point, in that child's own
        // coordinates, hence the mapFrom below.
        QWidget* target = list->childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, place.center()));
    };
    auto jobs = [&] {
        QStringList shown;
        for (int row = 1; row <= rows(*window).rowCount(); ++row)
            shown.append(rows(*window).item(row, u"job").toString());
        return shown;
    };
    const QStringList newestFirst = jobs();
    EXPECT_EQ(newestFirst.first(), QStringLiteral("付款单删除成功"));
    clickHeading(QStringLiteral("job_t"));
    const QStringList byText = jobs();
    EXPECT_EQ(byText, (QStringList{QStringLiteral("仓库信息维护成功"), QStringLiteral("付款单删除成功"),
                                   QStringLiteral("客户'信息\"维护失败")}));
    clickHeading(QStringLiteral("job_t"));
    QStringList reversed = byText;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(jobs(), reversed) << "a second click turns the order round";
    // Changing column starts ascending again: the descending order left on job_t does not carry
    // over.
    clickHeading(QStringLiteral("logindate_t"));
    QStringList oldestFirst = newestFirst;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    EXPECT_EQ(jobs(), oldestFirst);
}

TEST_F(LogWindow, ClearingLeavesOnlyTheRowThatRecordsIt)
{
    // The reply is set before the click that raises the question: 1 is Yes, 2 No and 3 Cancel.
    ui.dialogs.answer(1);
    rt::Window* window = openLog();
    window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    const auto question = ui.dialogs.messages().at(0);
    EXPECT_EQ(question.title, QStringLiteral("清除日志？"));
    EXPECT_EQ(question.text, QStringLiteral("是否清除日志?"));
    EXPECT_EQ(question.buttons, rt::MessageButtons::YesNoCancel);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID || ' ' || JOB FROM LOG")), QStringLiteral("管理员 系统日志清除成功"));
    // A rollback drops whatever is still uncommitted, so a count that stays at 1 shows that both
    // the deletion and its log row were committed.
    ASSERT_TRUE(rt::sqlca().rollback().ok());
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("1")) << "committed";
    ASSERT_EQ(rows(*window).rowCount(), 1);
    EXPECT_EQ(rows(*window).item(1, u"job").toString(), QStringLiteral("系统日志清除成功"));
}

TEST_F(LogWindow, NoOrCancelKeepsEveryRow)
{
    // One reply for each of the two clicks below, No and then Cancel.
    ui.dialogs.answer(2).answer(3);
    rt::Window* window = openLog();
    window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("2"));
    EXPECT_EQ(rows(*window).rowCount(), 2);
}

TEST_F(LogWindow, WithoutTheModifyRightTheLogIsNotCleared)
{
    common::globals().uxgqx = QStringLiteral("0");
    rt::Window* window = openLog();
    window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    // The whole message list is compared, so the refusal must come without the clearing question
    // before it.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备删除数据权限")});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("2"));
}

TEST_F(LogWindow, AFailedClearingIsReportedAndLoggedAndKeepsTheRows)
{
    // The trigger aborts deletes only. Inserts into LOG still work, so the failure can be logged.
    exec(QStringLiteral("CREATE TRIGGER log_kept BEFORE DELETE ON LOG BEGIN SELECT RAISE(ABORT, 'log is kept'); END"));
    ui.dialogs.answer(1);
    rt::Window* window = openLog();
    // The failure's row gets a later time than the two from SetUp, which puts it at row 1.
    clock.advanceSeconds(60);
    window->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    // The question is message 0 and the failure message 1. Stopping here on another count keeps
    // at(1) in range.
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 2);
    EXPECT_EQ(ui.dialogs.messageTexts().at(1), QStringLiteral("日志清除失败！\r\r该操作被数据库拒绝,请与系统管理员联系!"));
    // The two kept rows and the one recording the failure make 3.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), QStringLiteral("3"));
    EXPECT_EQ(rows(*window).rowCount(), 3);
    EXPECT_EQ(rows(*window).item(1, u"job").toString(), QStringLiteral("系统日志清除失败"));
}

} // namespace
