// The service-record list: its rows with customer and product, the three search boxes, the
// delete and save with their messages and log, the rights and the modify round trip.
#include "record_windows_fixture.h"
#include "list_presses.h"
#include "operator_input.h"

#include "common/globals/app_globals.h"
#include "common/records/st_appstyle.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window.h"
#include "widgets/single_line_edit.h"

#include <QTest>

namespace {

// Opens w_shfw over seeded partners and products. Tests that need records call storeRecords()
// before opening the window, while the empty-table test leaves fwjl bare.
class ServiceList : public RecordWindowsFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the seeding writes through what it prepares.
        RecordWindowsFixture::SetUp();
        seedPartnersAndProducts();
    }

    // FW1 has lb 0 and FW2 has lb 1. FW3 has a NULL lb, and its customer and product codes match
    // nothing seeded, so it covers the missing-value paths.
    static void storeRecords()
    {
        exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES"
                            " ('FW1', '2024-03-01', 0, 'P1', 'A1'), ('FW2', '2024-03-02', 1, 'S1', 'B2'),"
                            " ('FW3', '2024-03-03', NULL, 'GONE', 'GONE')"));
    }
};

TEST_F(ServiceList, OnAnEmptyTableModifyOpensNothingAndDeleteStillSaves)
{
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    // The answer 1 for the delete question is set before cb_2 is clicked, because the question
    // comes up during that click.
    ui.dialogs.answer(1);
    click(w, "cb_2");
    const std::vector<rt::DialogRequest> shown = ui.dialogs.messages();
    // One message comes from cb_3 and two from cb_2: with no row to delete, the save still runs,
    // reports success and is logged.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, QStringLiteral("无记录可修改!"));
    EXPECT_EQ(shown[0].title, QStringLiteral("提示框"));
    EXPECT_EQ(shown[1].text, QStringLiteral("请确认是否删除当前记录?"));
    EXPECT_EQ(shown[2].text, QStringLiteral("存盘成功!"));
    EXPECT_EQ(shown[2].title, QStringLiteral("提示"));
    EXPECT_EQ(logged(), QStringLiteral("售后服务单维护成功"));
}

// 删除 pressed on a record the database will not let go: the question, the refusal in the
// list's words, "存盘失败!", and the failure logged once that box is closed.
TEST_F(ServiceList, APressedDeletionTellsTheRefusalBeforeTheFailureAndLogsAfterTheBox)
{
    storeRecords();
    exec(QStringLiteral("CREATE TRIGGER keep_fwjl BEFORE DELETE ON fwjl BEGIN SELECT RAISE(ABORT, '服务单已结算'); END"));
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    QStringList said;
    ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
        // The log is read while each box is still open, so an empty third part shows that nothing
        // had been logged by then.
        said << asked.title + u'|' + asked.text + u'|' + logged();
        return rt::DialogReply{1, {}};
    });
    ::test::pressButton(w.control(QStringLiteral("cb_2")));
    EXPECT_EQ(said, (QStringList{QStringLiteral("提示|请确认是否删除当前记录?|"), QStringLiteral("数据库错误|服务单已结算|"),
                                 QStringLiteral("提示|存盘失败!|")}));
    // The log entry is the failure text with the database's own reason appended directly, without
    // a separator.
    EXPECT_EQ(logged(), QStringLiteral("售后服务单维护失败服务单已结算"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM fwjl")), QStringLiteral("3"));
}

TEST_F(ServiceList, DeletingNeedsTheModifyRight)
{
    storeRecords();
    common::globals().uxgqx = QStringLiteral("0");
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_2");
    // The refusal is the one message shown: without the right, the delete question is not reached.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备删除数据权限")});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM fwjl")), QStringLiteral("3"));
}

TEST_F(ServiceList, RowsWithoutCustomerAreListedAndEachBoxSetsTheWholeFilter)
{
    storeRecords();
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    rt::list::ListStore& shown = rows(w, "dw_1");
    ASSERT_EQ(shown.rowCount(), 3);
    EXPECT_EQ(shown.item(1, u"yhda_unit").toString(), QStringLiteral("远方商行"));
    // FW3 still takes a row although GONE matches no partner; its customer and model read as empty
    // text.
    EXPECT_EQ(shown.item(3, u"yhda_unit").toString(), QString());
    EXPECT_EQ(shown.item(3, u"spxx_xh").toString(), QString());

    auto* names = w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
    // QTest::keyClicks reduces characters to Latin-1, which would lose these, so each one is sent
    // as a key event carrying its own text.
    for (const QChar typed : QStringLiteral("远方"))
        QTest::sendKeyEvent(QTest::Click, names, Qt::Key_unknown, QString(typed), Qt::NoModifier);
    EXPECT_EQ(shown.rowCount(), 1);
    QTest::keyClicks(w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_2")), QStringLiteral("hq"));
    // sle_1 still holds 远方, which left one row, yet FW2 of another customer now appears. The box
    // typed in last replaces the filter; combining both conditions would leave 0 rows.
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(shown.item(1, u"fwjl_djhm").toString(), QStringLiteral("FW2"));
}

TEST_F(ServiceList, ModifyHandsOnTheKindAndFindsTheReturnedNumber)
{
    storeRecords();
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    rt::list::ListControl& grid = list(w, "dw_1");
    struct Case {
        int row;
        long long kind;
        const char* form;
    };
    // A NULL lb is handed on as kind -1 and opens the same form as kind 1. The cases rely on
    // renamed records keeping their rows: if FW0-2 moved to the top, row 1 would no longer have
    // kind 0.
    for (const Case& c : {Case{2, 1, "d_shfw_2"}, Case{3, -1, "d_shfw_2"}, Case{1, 0, "d_shfw_1"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(grid.setRow(c.row), 1);
        // The handler must be set before cb_3 is clicked, since the entry window opens and closes
        // within that click.
        ui.modal.whenOpened(QStringLiteral("w_shfwlr"), [&](rt::Window& entry) {
            const st_appstyle* request = rt::message().powerObject<st_appstyle>();
            // A failed ASSERT leaves just this handler, so the clicks on the entry window below
            // would be skipped.
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->id, c.kind);
            EXPECT_EQ(list(entry, "dw_1").dataObject(), QString::fromLatin1(c.form));
            ui.dialogs.acknowledgeOkMessages();
            ASSERT_EQ(list(entry, "dw_1").setText(1, u"djhm", QStringLiteral("FW0-%1").arg(c.row)), 1);
            click(entry, "cb_1");
            click(entry, "cb_2");
        });
        click(w, "cb_3");
        // The number is read at the grid's current row rather than at c.row, which checks that the
        // list stands on the record just renamed.
        EXPECT_EQ(grid.store()->item(grid.getRow(), u"fwjl_djhm").toString(), QStringLiteral("FW0-%1").arg(c.row));
    }
}

// The operator's double-click below the rows modifies the current record, as 修改 does.
TEST_F(ServiceList, ADoubleClickBelowTheRowsModifiesTheCurrentRecord)
{
    storeRecords();
    rt::Window& w = openWindow(QStringLiteral("w_shfw"));
    rt::list::ListControl& grid = list(w, "dw_1");
    ASSERT_EQ(grid.setRow(2), 1);
    const QString current = grid.store()->item(2, u"fwjl_djhm").toString();
    // Stays empty if no entry window opens, so the comparison at the end also fails when the
    // double-click does nothing.
    QString opened;
    ui.modal.whenOpened(QStringLiteral("w_shfwlr"), [&](rt::Window& entry) {
        opened = list(entry, "dw_1").store()->item(1, u"djhm").toString();
        click(entry, "cb_2");
    });
    ::test::doubleClickBelowRows(grid);
    EXPECT_EQ(opened, current);
}

} // namespace
