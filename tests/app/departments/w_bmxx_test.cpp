// The department window: codes proposed by number, saves that report and log, the modify
// right for stored rows, and the questions at delete and close.
#include "app/departments/next_department_code.h"
#include "app/departments/register_department_windows.h"

#include "tests/masterdata/support/masterdata_test.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include "common/lists/uo_dwsort.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The base fixture brings the database, the scripted dialogs and openWindow; this one adds the
// department windows and short ways to reach the grid and its rows. Tests queue their answers
// before the action that asks, since the question comes up while that action is still running.
class Departments : public masterdata::test::MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // openWindow finds a window by its class name, so w_bmxx has to be registered before any
        // test opens it.
        app::registerDepartmentWindows(rt::windowClasses());
    }

    rt::Window& open() { return openWindow(QStringLiteral("w_bmxx")); }

    // Looked up anew at each call, so a test that closes the window and opens it again gets the
    // new grid. It needs an open window.
    rt::list::ListControl& grid() { return *window->control<rt::list::ListControl>(QStringLiteral("dw_1")); }
    rt::list::ListStore& rows() { return *grid().store(); }
    // Raises the clicked event directly, without mouse, focus or a shown window. The tests about
    // real input send Qt events to the buttons instead.
    void click(const char* button) { window->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked")); }
};

TEST_F(Departments, TheNextCodeIsTheNumericMaximumPlusOneInThreeDigits)
{
    // `codes` is the row list of an INSERT. For '9' and '010' the numeric maximum is 10, which
    // gives 011; compared as text, '9' would be the larger and would lead to 010, which is taken.
    // 'abc' is not a number and does not count, so '005' leads to 006.
    struct Case {
        const char* codes;
        const char* proposed;
        bool exhausted;
    } cases[] = {
        {"", "001", false},
        {"('001'),('002'),('009')", "010", false},
        {"('099')", "100", false},
        {"('9'),('010')", "011", false},    // a short code typed by hand is read as a number
        {"('998')", "999", false},
        {"('999')", "", true},
        {"('abc'),('005')", "006", false},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM bmxx"));
        // An empty table is a case of its own: VALUES with no rows would not be valid SQL, so the
        // insert is left out.
        if (*c.codes)
            exec(QStringLiteral("INSERT INTO bmxx (bmdm) VALUES %1").arg(QString::fromLatin1(c.codes)));
        const app::DepartmentCodeProposal proposal = app::nextDepartmentCode(rt::sqlca());
        EXPECT_EQ(proposal.code, QString::fromLatin1(c.proposed)) << c.codes;
        EXPECT_EQ(proposal.exhausted, c.exhausted) << c.codes;
    }
}

TEST_F(Departments, AddProposesTheCodeAndSaveWritesReportsAndLogs)
{
    rt::Window& w = open();
    EXPECT_EQ(w.title(), QStringLiteral("部门信息录入"));
    EXPECT_EQ(rows().rowCount(), 0);

    click("cb_1");
    ASSERT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(rows().item(1, u"bmdm").toString(), QStringLiteral("001"));
    EXPECT_EQ(rows().item(1, u"gsdm").toString(), QStringLiteral("a"));
    EXPECT_EQ(grid().getRow(), 1);
    // The code is already filled in, so the cursor waits in the name.
    EXPECT_EQ(grid().getColumnName(), QStringLiteral("bmmc"));
    ASSERT_EQ(grid().setText(1, u"bmmc", QStringLiteral("销售部")), 1);

    // The second add writes the first row, then proposes from the table.
    click("cb_1");
    ASSERT_EQ(rows().rowCount(), 2);
    EXPECT_EQ(rows().item(2, u"bmdm").toString(), QStringLiteral("002"));
    EXPECT_EQ(text(QStringLiteral("SELECT bmmc || gsdm FROM bmxx WHERE bmdm = '001'")), QStringLiteral("销售部a"));
    // A save made on the way to an add says nothing when it succeeds; only the save button reports
    // success.
    EXPECT_TRUE(ui.dialogs.messages().empty());

    ASSERT_EQ(grid().setText(2, u"bmmc", QStringLiteral("财务部")), 1);
    ui.dialogs.answer(1);
    click("cb_3");
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("请注意:"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM bmxx")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID || ':' || JOB FROM LOG")), QStringLiteral("管理员:部门信息维护成功"));
}

// A second copy of the program on the same working folder: each saves while the other
// is open and sees the other's rows at its next retrieval.
TEST_F(Departments, TwoProgramsOnOneDatabaseBothSave)
{
    // Opened before the other program writes, so the list on the screen does not hold 050.
    open();
    rt::Transaction second;
    ASSERT_TRUE(second.connect(folder.filePath(QStringLiteral("rozovu.db"))).ok());
    ASSERT_TRUE(second.execute(u"INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('050', '维修部', 'a')").ok());
    // The commit goes through while the window is open, which shows that an open window does not
    // keep other writers out.
    const rt::SqlStatus committed = second.commit();
    ASSERT_TRUE(committed.ok()) << committed.sqlErrText.toStdString();
    click("cb_1");
    // The grid still holds only its own new row, yet the code is 051: the proposal reads the table
    // and not the rows shown.
    ASSERT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(rows().item(1, u"bmdm").toString(), QStringLiteral("051")) << "proposed from what is committed";
    ASSERT_EQ(grid().setText(1, u"bmmc", QStringLiteral("销售部")), 1);
    ui.dialogs.answer(1);
    click("cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据已保存成功!")});

    rt::Value seen;
    ASSERT_TRUE(second.selectInto(u"SELECT bmmc FROM bmxx WHERE bmdm = '051'", {}, {&seen}).ok());
    EXPECT_EQ(seen.toString(), QStringLiteral("销售部"));
    // The new retrieval brings both departments, 050 from the other program and 051 from this one.
    EXPECT_EQ(rows().retrieve(), 2);
}

TEST_F(Departments, EnterOnTheSaveButtonSavesAsAClickDoes)
{
    open();
    EXPECT_NE(dynamic_cast<common::uo_dwsort*>(&grid()), nullptr);   // headings sort
    click("cb_1");
    ASSERT_EQ(grid().setText(1, u"bmmc", QStringLiteral("销售部")), 1);
    QWidget* save = window->control(QStringLiteral("cb_3"));
    ASSERT_NE(save, nullptr);
    save->setFocus();
    ui.dialogs.answer(1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the button, so the window need not be shown or active for the keys to
    // arrive.
    QApplication::sendEvent(save, &press);
    QApplication::sendEvent(save, &release);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据已保存成功!")});
    EXPECT_EQ(text(QStringLiteral("SELECT bmmc FROM bmxx WHERE bmdm = '001'")), QStringLiteral("销售部"));
}

// The code cell's digits mask keeps what the operator types: "007" is stored as "007".
TEST_F(Departments, ACodeTypedWithLeadingZerosIsStoredAsTyped)
{
    open();
    QWidget* shown = window->widget()->window();
    // Qt reports a focus widget only in an active window, so the window is shown and activated
    // before the cell's editor is looked for.
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    click("cb_1");
    ASSERT_EQ(grid().setColumn(u"bmdm"), 1);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // The cell already holds the proposed 001. Selecting it makes the typed digits replace it
    // instead of being added to it.
    if (auto* edit = editor->findChild<QLineEdit*>())
        edit->selectAll();
    QTest::keyClicks(editor, QStringLiteral("007"));
    // Takes the typed text from the editor into the row before the name is set and the save
    // begins.
    ASSERT_EQ(grid().acceptText(), 1);
    ASSERT_EQ(grid().setText(1, u"bmmc", QStringLiteral("销售部")), 1);
    ui.dialogs.answer(1);
    click("cb_3");
    // The length tells text from number: had the code been turned into a number on the way, this
    // would read 7:1.
    EXPECT_EQ(text(QStringLiteral("SELECT bmdm || ':' || length(bmdm) FROM bmxx")), QStringLiteral("007:3"));
}

TEST_F(Departments, AboveNineHundredNinetyNineNothingIsProposedAndTheOperatorIsTold)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('999', '末部', 'a')"));
    open();
    ui.dialogs.answer(1);
    click("cb_1");
    // The row is added all the same, only without a code, and the cursor goes to the code cell for
    // the operator to fill in.
    ASSERT_EQ(rows().rowCount(), 2);
    EXPECT_TRUE(rows().item(2, u"bmdm").toString().isEmpty());
    EXPECT_EQ(rows().item(2, u"gsdm").toString(), QStringLiteral("a"));
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(grid().getColumnName(), QStringLiteral("bmdm"));
}

// A repeated code is refused by the table: the save says so, logs it, and the operator's rows
// stay to be corrected; so does an add, which then adds no row.
TEST_F(Departments, AFailedSaveIsReportedAndTheEditsStay)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a')"));
    open();
    click("cb_1");
    // The add proposed 002; putting 001 back over it makes the duplicate that the table refuses.
    ASSERT_EQ(grid().setText(2, u"bmdm", QStringLiteral("001")), 1);
    ASSERT_EQ(grid().setText(2, u"bmmc", QStringLiteral("重复部")), 1);

    // Answers the messages that only need an OK, so the test need not know how many the failed
    // save brings up.
    ui.dialogs.acknowledgeOkMessages();
    click("cb_3");
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("数据保存失败!")));
    for (const rt::DialogRequest& shown : ui.dialogs.messages())
        if (shown.text.startsWith(u"数据保存失败!"))
            EXPECT_EQ(shown.title + '|' + QString::number(int(shown.icon)),
                      QStringLiteral("请注意:|%1").arg(int(rt::MessageIcon::Information)));
    EXPECT_EQ(rows().rowCount(), 2);
    EXPECT_EQ(rows().item(2, u"bmmc").toString(), QStringLiteral("重复部"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM bmxx")), QStringLiteral("1"));
    const QString logged = text(QStringLiteral("SELECT JOB FROM LOG"));
    EXPECT_TRUE(logged.startsWith(QStringLiteral("部门信息维护失败"))) << logged.toStdString();
    EXPECT_GT(logged.size(), QStringLiteral("部门信息维护失败").size()) << "the database's reason follows";

    // Marks how many messages have been shown so far, so that the check below looks only at those
    // the add brings up.
    const qsizetype before = ui.dialogs.messageTexts().size();
    click("cb_1");
    // An add saves the pending rows first. As that fails again, it stops before inserting a third
    // row.
    EXPECT_EQ(rows().rowCount(), 2);
    EXPECT_TRUE(ui.dialogs.messageTexts().mid(before).contains(QStringLiteral("数据保存失败!")));

    // Corrected, it saves.
    ASSERT_EQ(grid().setText(2, u"bmdm", QStringLiteral("002")), 1);
    // The refused row was still pending as a new one, so once its code is corrected the same row
    // is inserted.
    click("cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT bmmc FROM bmxx WHERE bmdm = '002'")), QStringLiteral("重复部"));
}

TEST_F(Departments, DeleteAsksAndClosingThenAsksToSave)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a'), ('002', '财务部', 'a')"));
    open();
    EXPECT_EQ(grid().setRow(1), 1);

    // Answers are button numbers counted from 1: in the delete question 1 is Yes and 2 is No, and
    // in the save question 1 is OK and 2 is Cancel.
    ui.dialogs.answer(2);   // No
    click("cb_2");
    EXPECT_EQ(rows().rowCount(), 2);
    ui.dialogs.answer(1);   // Yes
    click("cb_2");
    EXPECT_EQ(rows().rowCount(), 1);
    for (const auto& question : ui.dialogs.messages()) {
        EXPECT_EQ(question.title, QStringLiteral("信息录入"));
        EXPECT_EQ(question.text, QStringLiteral("请确认是否删除当前记录?"));
    }
    // Deleting only takes the row out of the list; the table changes at the next save.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM bmxx")), QStringLiteral("2"));   // not written yet

    ui.dialogs.answer(1);   // OK: save
    // close gives 1 when the window has gone and 0 when it stays open.
    EXPECT_EQ(rt::close(window), 1);
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示:"));
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("数据已修改,现在是否保存?"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM bmxx")), QStringLiteral("1"));
}

// Clicked: 删 除 asks first and removes the row on Yes; 返 回 then asks to save what is
// pending before the window goes, and OK writes the deletion.
TEST_F(Departments, AClickedDeleteAsksAndTheClickedReturnThenAsksToSave)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a'), ('002', '财务部', 'a')"));
    open();
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    EXPECT_EQ(grid().setRow(1), 1);
    QStringList heard;
    // Notes each question together with the number of rows at that moment. The @2 shows that the
    // delete asks before it removes anything, and the @1 that the row has already left the list
    // when the save question comes.
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        heard << request.title + u'/' + request.text + u'@' + QString::number(rows().rowCount());
        return rt::DialogReply{1, {}};   // Yes, then OK
    });
    QTest::mouseClick(window->control<QWidget>(QStringLiteral("cb_2")), Qt::LeftButton);
    QTest::mouseClick(window->control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("信息录入/请确认是否删除当前记录?@2"),
                                  QStringLiteral("提示:/数据已修改,现在是否保存?@1")}));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_bmxx")), nullptr);
    // The first row, 001, was the one deleted, so 002 alone remains once the closing save has
    // written the deletion.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(bmdm) FROM bmxx")), QStringLiteral("002"));
}

TEST_F(Departments, ClosingWithoutChangesAsksNothingAndCancelDiscards)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a')"));
    open();
    EXPECT_EQ(rt::close(window), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());

    open();
    ASSERT_EQ(grid().setText(1, u"bmmc", QStringLiteral("改名部")), 1);
    // Cancel does not keep the window open: it closes without writing, and the stored name stays
    // as it was.
    ui.dialogs.answer(2);   // Cancel
    EXPECT_EQ(rt::close(window), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT bmmc FROM bmxx")), QStringLiteral("销售部"));
}

TEST_F(Departments, AFailedSaveAtClosingKeepsTheWindowOpen)
{
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a')"));
    open();
    click("cb_1");
    ASSERT_EQ(grid().setText(2, u"bmdm", QStringLiteral("001")), 1);
    // The single answer is for the save question; the line after it deals with the failure message
    // that follows.
    ui.dialogs.answer(1);   // OK: save
    ui.dialogs.acknowledgeOkMessages();
    // The close is refused so that the rows which could not be saved are not lost with the window.
    EXPECT_EQ(rt::close(window), 0);
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("数据保存失败!")));
    EXPECT_EQ(rows().rowCount(), 2);
}

// Without the modify right stored departments cannot be renamed or deleted; new ones can be
// added, typed into and removed again.
TEST_F(Departments, StoredRowsNeedTheModifyRight)
{
    // Set before the window opens, so the right is already missing when the stored row is first
    // touched.
    common::globals().uxgqx = QStringLiteral("0");
    exec(QStringLiteral("INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a')"));
    open();
    ui.dialogs.acknowledgeOkMessages();

    // Refused with -1, and the value in the row stays as it was. The operator is told once.
    EXPECT_EQ(grid().setText(1, u"bmmc", QStringLiteral("改名部")), -1);
    EXPECT_EQ(rows().item(1, u"bmmc").toString(), QStringLiteral("销售部"));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备修改数据权限")});

    EXPECT_EQ(grid().setRow(1), 1);
    click("cb_2");
    // Without the right the delete ends in a message and the stored row stays.
    EXPECT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备删除数据权限"));

    click("cb_1");
    ASSERT_EQ(rows().rowCount(), 2);
    EXPECT_EQ(grid().setText(2, u"bmmc", QStringLiteral("新部")), 1);
    EXPECT_EQ(rows().item(2, u"bmmc").toString(), QStringLiteral("新部"));
    ui.dialogs.answer(1);   // Yes
    // The new row was never stored, so the missing right does not stand in the way: the delete
    // only asks its usual question.
    EXPECT_EQ(grid().setRow(2), 1);
    click("cb_2");
    EXPECT_EQ(rows().rowCount(), 1);
    // A row added and removed again without a save leaves nothing to write, neither a change nor a
    // deletion.
    EXPECT_EQ(rows().modifiedCount() + rows().deletedCount(), 0);
}

} // namespace
