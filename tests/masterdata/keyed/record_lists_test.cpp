// The five record lists share one shape: their commands, the right, the search for a returned
// row and a refused deletion, over a table of the lists.
#include "record_fixture.h"
#include "list_presses.h"
#include "operator_input.h"
#include "list/views/list_control.h"

#include "common/records/entry_dialog_pairs.h"

namespace {

// One record list as the tests drive it: the window, its table, a sample row and the button names
// and texts in which the lists differ. The add and delete buttons have no field because the tests
// press cb_1 and cb_2 in every list. All strings but saveTitle and logSubject are read with
// fromLatin1, so they must stay ASCII.
struct ListCase {
    const char* list;
    const char* table;
    const char* row;        // "(id, …)" values of a listed row, with :id for its key
    const char* columns;
    const char* modify;
    const char* save;
    // Box title and log subject are separate because they can differ: w_qcyhzh saves under the
    // title "期初应收款" but logs "期初银行帐户".
    const char* saveTitle;
    const char* logSubject;
    // True where leaving the add dialog without saving still makes the list read its table again.
    bool readsAfterAnyAdd;
};

// The values in row must follow the order of columns, since insertRow joins the two into one
// INSERT.
const ListCase kLists[] = {
    {"w_qcysk", "qcysk", "(:id, 'K1', 100, 0)", "id, orderno, je, yfje", "cb_3", "cb_4", "期初应收款", "期初应收款", false},
    {"w_qcyhzh", "qcyhzh", "(:id, 'ZH1', 100)", "id, zh, je", "cb_3", "cb_4", "期初应收款", "期初银行帐户", false},
    {"w_qccpkc", "qckc", "(:id, 'P1', '02', 5, 2)", "id, spdm, ckdm, sl, cbdj", "cb_5", "cb_3", "提示框", "期初库存", false},
    {"w_cktz", "kctz", "(:id, 'KCTZ1', 'P1', '02')", "id, djhm, spdm, ckdm", "cb_6", "cb_4", "仓库数量调整",
     "仓库数量调整", false},
    {"w_ckdb", "ckdb", "(:id, 'CKDB1', 'P1', '01', '02')", "id, djhm, spdm, dcck, drck", "cb_6", "cb_4", "仓库调拨",
     "仓库调拨", true},
};

class RecordLists : public test::RecordFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    // The base set-up has to run first, as it prepares the database that exec writes to. The
    // account ZH1 is the one named by the sample row of w_qcyhzh.
    void SetUp() override
    {
        RecordFixture::SetUp();
        exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('ZH1', '工行')"));
    }
    // Writes straight to the table, so a list already open does not show the row until it reads
    // again. For w_qcysk and id 7 the statement is INSERT INTO qcysk (id, orderno, je, yfje)
    // VALUES (7, 'K1', 100, 0).
    void insertRow(long long id)
    {
        const ListCase& c = GetParam();
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                 .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.columns),
                      QString::fromLatin1(c.row).replace(QStringLiteral(":id"), QString::number(id))));
    }
    // Counts what is stored, not what the list shows, and gives it as text, hence the comparisons
    // with "1" and "0".
    QString count() { return column(QStringLiteral("SELECT count(*) AS v FROM %1").arg(QString::fromLatin1(GetParam().table))); }
    // Takes the key from the program's own pairing of list and dialog. The result is dereferenced
    // unchecked, so each list in kLists must have such a pair.
    QString keyColumn() { return common::entryDialogPairOf(QString::fromLatin1(GetParam().list))->key.column; }
};

TEST_P(RecordLists, AnEmptyListHasNothingToModifyAndSavesNothing)
{
    const ListCase& c = GetParam();
    rt::Window& w = open(QString::fromLatin1(c.list));
    click(w, c.modify);
    ::test::doubleClickBelowRows(*w.control<rt::list::ListControl>(QStringLiteral("dw_1")));
    click(w, c.save);
    const auto messages = ui.dialogs.messages();
    // Stops the test here on a wrong count, since the lines below index the messages: the modify
    // button gives the first, the double click the second, the save the third.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, QStringLiteral("无记录可修改!"));
    EXPECT_EQ(messages[1].text, QStringLiteral("无记录可修改!"));
    EXPECT_EQ(messages[2].text, QStringLiteral("存盘成功!"));
    EXPECT_EQ(messages[2].title, QString::fromUtf8(c.saveTitle));
    EXPECT_EQ(logged(), QString::fromUtf8(c.logSubject) + QStringLiteral("维护成功"));
}

TEST_P(RecordLists, DeleteAsksAndThenSaves)
{
    const ListCase& c = GetParam();
    insertRow(40000);
    rt::Window& w = open(QString::fromLatin1(c.list));
    ASSERT_EQ(rows(w).rowCount(), 1);
    // Reply 2 declines the question, so the row and the log stay as they were; reply 1 further
    // down confirms it. The reply has to be set before the click, because the question is asked
    // while the click is handled.
    ui.dialogs.answer(2);
    click(w, "cb_2");
    EXPECT_EQ(count(), QStringLiteral("1"));
    EXPECT_EQ(logged(), QString());
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_EQ(logged(), QString::fromUtf8(c.logSubject) + QStringLiteral("维护成功"));
}

TEST_P(RecordLists, AModifiedRowAbove32767IsCurrentAgain)
{
    const ListCase& c = GetParam();
    // 40000 does not fit a signed 16-bit number and would turn into -25536 there, so the row could
    // not be found again by its key. The second row, 39999, makes it possible for the wrong row to
    // be current.
    insertRow(40000);
    insertRow(39999);
    rt::Window& w = open(QString::fromLatin1(c.list));
    // Looks the row up by key, so the test does not depend on the order in which the list shows
    // the two rows.
    const int row = rows(w).find(keyColumn() + QStringLiteral(" = 40000"), 1, rows(w).rowCount());
    ASSERT_GT(row, 0);
    EXPECT_EQ(list(w).setRow(row), 1);
    const QString dialog = common::entryDialogPairOf(QString::fromLatin1(c.list))->dialog;
    ui.modal.whenOpened(dialog, [&](rt::Window& d) {
        click(d, "cb_1");   // saves the unchanged row and closes (w_addckdb stays: leave it)
        if (rt::findWindow(dialog))
            click(d, "cb_2");
    });
    EXPECT_EQ(list(w).setRow(row == 1 ? 2 : 1), 1);
    EXPECT_EQ(list(w).setRow(row), 1);
    click(w, c.modify);
    EXPECT_EQ(rows(w).item(list(w).getRow(), keyColumn()).toInteger(), 40000);
    // Zero shows that the dialog did open. Without this check a dialog that never came up would
    // leave its action unrun and unnoticed.
    EXPECT_EQ(ui.modal.pendingActions(), 0);
}

// An add left with the dialog's exit reads nothing again, but in the transfer record list.
TEST_P(RecordLists, AnAddLeftWithoutSavingReadsNothingAgain)
{
    const ListCase& c = GetParam();
    rt::Window& w = open(QString::fromLatin1(c.list));
    // Stored after the list was opened, so the list still shows 0 rows; a count of 1 at the end
    // can come only from a second reading.
    insertRow(3);
    const QString dialog = common::entryDialogPairOf(QString::fromLatin1(c.list))->dialog;
    ui.modal.whenOpened(dialog, [&](rt::Window& d) { click(d, "cb_2"); });
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), c.readsAfterAnyAdd ? 1 : 0);
    EXPECT_EQ(ui.modal.pendingActions(), 0);
}

TEST_P(RecordLists, StoredRowsNeedTheModifyRight)
{
    const ListCase& c = GetParam();
    insertRow(1);
    // Both the text "0" and an empty right must refuse. The right is set before the list is
    // opened, and the list is closed after each pass so that the next one opens under the other
    // value.
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        rt::Window& w = open(QString::fromLatin1(c.list));
        click(w, "cb_2");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备删除数据权限"));
        EXPECT_EQ(count(), QStringLiteral("1"));

        const QString dialog = common::entryDialogPairOf(QString::fromLatin1(c.list))->dialog;
        ui.modal.whenOpened(dialog, [&](rt::Window& d) {
            click(d, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("你不具备修改数据权限"));
            click(d, "cb_2");
        });
        click(w, c.modify);
        rt::close(&w);
    }
    EXPECT_EQ(ui.modal.pendingActions(), 0);
}

TEST_P(RecordLists, ARefusedDeletionIsToldLoggedAndShownAgain)
{
    const ListCase& c = GetParam();
    insertRow(7);
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
             .arg(QString::fromLatin1(c.table)));
    rt::Window& w = open(QString::fromLatin1(c.list));
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_TRUE(ui.dialogs.messageTexts().contains(QStringLiteral("存盘失败!")));
    EXPECT_FALSE(ui.dialogs.messageTexts().contains(QStringLiteral("存盘成功!")));
    EXPECT_EQ(rows(w).rowCount(), 1);
    // The refused row must be back among the shown rows and no longer be held as deleted.
    EXPECT_EQ(rows(w).deletedCount(), 0);
    EXPECT_TRUE(logged().startsWith(QString::fromUtf8(c.logSubject) + QStringLiteral("维护失败")));
    EXPECT_EQ(count(), QStringLiteral("1"));
}

// 删除 pressed with the mouse: the question, then what the database refused in the list's
// words, then the save's failure, and the log line only once that box is closed; pressed again
// with the refusal gone, the question and the success, logged after it; on the empty list, the
// same again.
TEST_P(RecordLists, APressedDeletionTellsTheRefusalBeforeTheFailureAndLogsAfterTheBox)
{
    const ListCase& c = GetParam();
    insertRow(7);
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
             .arg(QString::fromLatin1(c.table)));
    rt::Window& w = open(QString::fromLatin1(c.list));
    // Switches off the automatic acknowledgement set up by the fixture, so that the handler below
    // gets the plain OK boxes as well as the question.
    ui.dialogs.acknowledgeOkMessages(false);
    QStringList said;
    ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
        // Records the log as it stands while the box is open. An entry ending in "|" therefore
        // means that nothing had been logged by then.
        said << asked.text + u'|' + logged();
        return rt::DialogReply{1, {}};
    });
    const QString saveTitle = QString::fromUtf8(c.saveTitle);
    ::test::pressButton(w.control(QStringLiteral("cb_2")));
    EXPECT_EQ(said, (QStringList{QStringLiteral("请确认是否删除当前记录?|"), QStringLiteral("refused|"),
                                 QStringLiteral("存盘失败!|")}));
    const auto refused = ui.dialogs.messages();
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1].title, QStringLiteral("数据库错误"));
    EXPECT_EQ(refused[2].title, saveTitle);
    EXPECT_TRUE(logged().startsWith(QString::fromUtf8(c.logSubject) + QStringLiteral("维护失败")));

    exec(QStringLiteral("DROP TRIGGER refuse"));
    // Empties the log so that the entries of the second press end in "|" again.
    exec(QStringLiteral("DELETE FROM LOG"));
    said.clear();
    ::test::pressButton(w.control(QStringLiteral("cb_2")));
    EXPECT_EQ(said, (QStringList{QStringLiteral("请确认是否删除当前记录?|"), QStringLiteral("存盘成功!|")}));
    EXPECT_EQ(ui.dialogs.messages().back().title, saveTitle);
    EXPECT_EQ(logged(), QString::fromUtf8(c.logSubject) + QStringLiteral("维护成功"));
    EXPECT_EQ(count(), QStringLiteral("0"));

    // On the list now empty 删除 still asks, and its save still tells and logs its success.
    said.clear();
    // The log is not emptied this time, so each box must show the earlier line unchanged, and the
    // new line is joined on after the last box.
    const QString before = logged();
    ::test::pressButton(w.control(QStringLiteral("cb_2")));
    EXPECT_EQ(said, (QStringList{QStringLiteral("请确认是否删除当前记录?|") + before, QStringLiteral("存盘成功!|") + before}));
    EXPECT_EQ(logged(), before + u'|' + QString::fromUtf8(c.logSubject) + QStringLiteral("维护成功"));
}

// 删除 pressed with the mouse and answered Yes: the question, then what the save tells: "存盘成功!"
// (also over an empty list, which has nothing to delete), or the database's refusal in its own
// words before "存盘失败!".
TEST_P(RecordLists, ADeleteAsksThenTellsWhatItsSaveDid)
{
    const ListCase& c = GetParam();
    // Refuses row 8 alone, so one trigger serves all the cases: row 7 can be deleted, row 8
    // cannot.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 WHEN OLD.id = 8 BEGIN SELECT RAISE(ABORT, '该记录不能删除'); END")
             .arg(QString::fromLatin1(c.table)));
    const QString question = QStringLiteral("请确认是否删除当前记录?");
    const struct {
        std::vector<long long> rows;
        const char* told;
        const char* left;
    } cases[] = {
        {{}, "存盘成功!", "0"},
        {{7}, "存盘成功!", "0"},
        {{8}, "该记录不能删除|存盘失败!", "1"},
    };
    for (const auto& d : cases) {
        SCOPED_TRACE(d.told);
        // The trigger guards this statement too. Row 8 outlives its case and would make this
        // clearing fail, so that case has to stay last.
        exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        for (long long id : d.rows)
            insertRow(id);
        rt::Window& w = open(QString::fromLatin1(c.list));
        // Messages add up over the cases; counting them before the press lets the comparison cover
        // just what this press told.
        const int seen = int(ui.dialogs.messageTexts().size());
        ui.dialogs.answer(1);
        QTest::mouseClick(w.control<QAbstractButton>(QStringLiteral("cb_2")), Qt::LeftButton);
        EXPECT_EQ(ui.dialogs.messageTexts().mid(seen).join(u'|'), question + u'|' + QString::fromUtf8(d.told));
        EXPECT_EQ(count(), QString::fromLatin1(d.left));
        rt::close(&w);
    }
}

// Names each instance after its list, as in Lists/RecordLists.DeleteAsksAndThenSaves/w_qcysk.
// GoogleTest wants these names unique and made of letters, digits and underscores, so a list can
// appear in kLists only once.
INSTANTIATE_TEST_SUITE_P(Lists, RecordLists, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.list); });

} // namespace
