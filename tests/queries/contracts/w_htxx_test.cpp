// The contract list: its rows, the delete that takes a contract's lines with it, the modify
// that finds the edited contract again, the rights and the resize rule.
#include "record_windows_fixture.h"
#include "list_presses.h"
#include "operator_input.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/single_line_edit.h"

#include <QTest>

namespace {

// Drives the contract list window w_htxx, with clicks sent to its buttons and keys typed into its
// search box, and compares the grid, the messages and the tables afterwards. Tests that need rows
// call storeContracts before openWindow, so the grid finds them when it loads. Answers to
// questions and callbacks for modal windows are queued before the press that needs them, because
// the press runs the whole exchange before it returns.
class ContractList : public RecordWindowsFixture {
protected:
    static void storeContracts()
    {
        // The mix serves several tests: HT1 has no lines, HT2 two and HT3 one; HT3 alone is of
        // kind 2, and the buyers differ in letter case and script.
        exec(QStringLiteral("INSERT INTO jdht (htno, qdsj, xf, htlx) VALUES ('HT1', '2024-03-01', 'Alpha 商行', 1),"
                            " ('HT2', '2024-03-02', 'beta', 1), ('HT3', '2024-03-03', '丙', 2)"));
        exec(QStringLiteral("INSERT INTO htsp (htno, spdm, sl) VALUES ('HT2', 'A1', 1), ('HT2', 'A1', 2), ('HT3', 'A1', 1)"));
    }
};

TEST_F(ContractList, DeleteAsksAndRemovesTheContractWithItsLines)
{
    storeContracts();
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    rt::list::ListControl& grid = list(w, "dw_khxx");
    ASSERT_EQ(grid.store()->rowCount(), 3);
    // Row 2 is HT2, the contract with two lines, so a delete that missed one of them would show in
    // htsp.
    EXPECT_EQ(grid.setRow(2), 1);
    ui.dialogs.answer(2);   // No
    click(w, "cb_2");
    EXPECT_EQ(grid.store()->rowCount(), 3);
    // The second round answers Yes. The save that follows reports its result in a message of its
    // own, which also needs an acknowledgement.
    ui.dialogs.answer(1);
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("请确认是否删除当前记录?"));
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(codes(QStringLiteral("jdht"), QStringLiteral("htno")), QStringLiteral("HT1,HT3"));
    // HT3's line must survive: the delete takes the lines of one contract, not the whole table.
    EXPECT_EQ(codes(QStringLiteral("htsp"), QStringLiteral("htno")), QStringLiteral("HT3"));
    EXPECT_EQ(logged(), QStringLiteral("合同信息维护成功"));
    // A contract given the deleted number later starts without lines.
    exec(QStringLiteral("INSERT INTO jdht (htno, qdsj) VALUES ('HT2', '2024-03-02')"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM htsp WHERE htno = 'HT2'")), QStringLiteral("0"));
}

// 删除 pressed with the mouse: the question, then what the save that follows says, the
// database's refusal first when it refuses; on an empty grid the save still runs.
TEST_F(ContractList, DeleteTellsTheQuestionThenTheSavesOutcomeInOrder)
{
    const QString question = QStringLiteral("请确认是否删除当前记录?");
    // Each case lists the expected messages in order. The first trigger reports a breach through
    // key_guard_breach and gets the fixed text about a code in use; the second raises its own
    // text, which is shown as it stands.
    const struct Case {
        bool stored;
        const char* trigger;
        QStringList said;
    } cases[] = {
        {false, nullptr, {question, QStringLiteral("存盘成功!")}},
        {true, "INSERT INTO key_guard_breach (code) VALUES (old.htno)",
         {question, QStringLiteral("该代码已经在其它地方使用，不能更改或删除"), QStringLiteral("存盘失败!")}},
        {true, "SELECT RAISE(ABORT, '合同已归档')", {question, QStringLiteral("合同已归档"), QStringLiteral("存盘失败!")}},
    };
    for (const Case& c : cases) {
        // Clearing comes before the trigger is created, since the trigger would refuse this delete
        // from jdht as well.
        exec(QStringLiteral("DELETE FROM htsp"));
        exec(QStringLiteral("DELETE FROM jdht"));
        if (c.stored)
            storeContracts();
        if (c.trigger)
            exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON jdht BEGIN %1; END")
                     .arg(QString::fromUtf8(c.trigger)));
        rt::Window& w = openWindow(QStringLiteral("w_htxx"));
        // The press below is a real mouse event, so the window is made visible first.
        w.widget()->window()->show();
        // Messages pile up over the rounds; remembering the count lets the comparison see only
        // this round's.
        const qsizetype before = ui.dialogs.messageTexts().size();
        ui.dialogs.answer(1);   // Yes
        ui.dialogs.acknowledgeOkMessages();
        QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_2")), Qt::LeftButton);
        // Joined into one string, so a missing, extra or swapped message fails the same
        // comparison, and the output shows both sequences in full.
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before).join(u'|').toStdString(), c.said.join(u'|').toStdString());
        // A refused delete leaves all three contracts in the table, whatever the grid did.
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), c.stored ? QStringLiteral("3") : QStringLiteral("0"));
        rt::close(&w);
        // The trigger outlives the window. Left in place, it would block the next round's clearing
        // and clash with the next CREATE TRIGGER of that name.
        if (c.trigger)
            exec(QStringLiteral("DROP TRIGGER refuse_delete"));
    }
}

TEST_F(ContractList, DeletingWithoutTheModifyRightIsRefused)
{
    storeContracts();
    // An empty right has to refuse just like "0"; a check for "0" alone would let it through.
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        rt::Window& w = openWindow(QStringLiteral("w_htxx"));
        ui.dialogs.acknowledgeOkMessages();
        click(w, "cb_2");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备删除数据权限"));
        rt::close(&w);
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jdht")), QStringLiteral("3"));
}

TEST_F(ContractList, ModifyOnAnEmptyGridOpensNothing)
{
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    ::test::doubleClickBelowRows(*w.control<rt::list::ListControl>(QStringLiteral("dw_khxx")));
    // The whole list is compared: one message from the button and one from the double click, and
    // no more.
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("无记录可修改!"), QStringLiteral("无记录可修改!")}));
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("提示框"));
}

TEST_F(ContractList, AfterAModifyTheEditedContractIsTheCurrentRow)
{
    storeContracts();
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    rt::list::ListControl& grid = list(w, "dw_khxx");
    EXPECT_EQ(grid.setRow(3), 1);
    ui.modal.whenOpened(QStringLiteral("w_htxxlr"), [&](rt::Window& entry) {
        ui.dialogs.acknowledgeOkMessages();
        // The contract changes its number, so looking for the old one would find nothing. The
        // apostrophe matters too: put unescaped into a quoted search expression, it would end the
        // literal early.
        entry.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->setText(QStringLiteral("HT0's"));
        click(entry, "cb_1");
        click(entry, "cb_2");
    });
    click(w, "cb_3");
    ASSERT_EQ(grid.store()->rowCount(), 3);
    // The number is read at whatever row is current, so the test holds wherever the contract lands
    // after the reload.
    EXPECT_EQ(grid.store()->item(grid.getRow(), u"htno").toString(), QStringLiteral("HT0's"));
}

// The operator clicks a contract of either kind and 修改: the dialog shows it in the form of
// its kind with its lines, and a buyer typed there and saved is stored for that contract.
TEST_F(ContractList, ModifyOpensTheClickedContractInItsFormAndSavesTheTypedBuyer)
{
    storeContracts();
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    rt::list::ListControl& grid = list(w, "dw_khxx");
    struct Case {
        int row;
        const char* number;
        const char* form;
        int lines;
        const char* buyer;
    };
    for (const Case& c : {Case{2, "HT2", "d_htxxlr_1", 2, "新需方"}, Case{3, "HT3", "d_htxxlr_2", 1, "乙需方"}}) {
        SCOPED_TRACE(c.number);
        // The cases rely on the grid's row order, so a different order stops the test here instead
        // of editing the wrong contract.
        ASSERT_EQ(grid.store()->item(c.row, u"htno").toString(), QString::fromLatin1(c.number));
        test::clickObject(grid, c.row, "htno");
        ASSERT_EQ(grid.getRow(), c.row);
        // The expectations inside the callback would be skipped silently if no dialog opened; this
        // flag, fresh for each case, turns that into a failure.
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_htxxlr"), [&](rt::Window& entry) {
            opened = true;
            ui.dialogs.acknowledgeOkMessages();
            EXPECT_EQ(entry.title(), QStringLiteral("修改记录"));
            EXPECT_EQ(list(entry, "dw_1").dataObject(), QString::fromLatin1(c.form));
            EXPECT_EQ(entry.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_htno"))->text(),
                      QString::fromLatin1(c.number));
            EXPECT_EQ(rows(entry, "dw_2").rowCount(), c.lines);
            test::typeIntoCell(list(entry, "dw_1"), 1, u"xf", QString::fromUtf8(c.buyer));
            test::pressButton(entry.control<rt::widgets::CommandButton>(QStringLiteral("cb_1")));
            EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
            test::pressButton(entry.control<rt::widgets::CommandButton>(QStringLiteral("cb_2")));
        });
        test::pressButton(w.control<rt::widgets::CommandButton>(QStringLiteral("cb_3")));
        EXPECT_TRUE(opened);
        // Read from the table, not from the grid, so it proves the save and that it went to this
        // contract.
        EXPECT_EQ(text(QStringLiteral("SELECT xf FROM jdht WHERE htno = '%1'").arg(QString::fromLatin1(c.number))),
                  QString::fromUtf8(c.buyer));
    }
}

TEST_F(ContractList, TheSearchBoxFiltersOnTheBuyerWhateverTheCase)
{
    storeContracts();
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    auto* box = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
    // Typing alone filters, with no button pressed. AL matches Alpha in HT1; beta has an a but no
    // al, so it drops out.
    QTest::keyClicks(box, QStringLiteral("AL"));
    EXPECT_EQ(rows(w, "dw_khxx").rowCount(), 1);
    EXPECT_EQ(rows(w, "dw_khxx").item(1, u"htno").toString(), QStringLiteral("HT1"));
    ui.modal.whenOpened(QStringLiteral("w_filter"), [&](rt::Window& filter) {
        // Checked while the filter window is open: the search box's restriction is already lifted
        // and all three contracts are back.
        EXPECT_EQ(rows(w, "dw_khxx").rowCount(), 3);
        rt::close(&filter);
    });
    click(w, "cb_8");
}

TEST_F(ContractList, TheGridFollowsTheWindowsSize)
{
    rt::Window& w = openWindow(QStringLiteral("w_htxx"));
    for (const QSize& size : {QSize(3000, 1800), QSize(4128, 2536)}) {
        w.setSize(size.width(), size.height());
        // The resize rule may run from a queued event, so the queue is emptied before the grid is
        // measured.
        rt::testing::processEvents();
        const rt::UnitRect grid = rt::layout::geometry(&list(w, "dw_khxx"));
        // The grid keeps fixed margins: a window of 3000 by 1800 gives 2920 by 1333, while its top
        // left corner stays at 18, 316.
        EXPECT_EQ(grid.width, w.width() - 80);
        EXPECT_EQ(grid.height, w.height() - 467);
        EXPECT_EQ(grid.x, 18);
        EXPECT_EQ(grid.y, 316);
    }
}

} // namespace
