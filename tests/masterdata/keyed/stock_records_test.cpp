// The transfer records and stock adjustments: their numbers counted in their own tables, the
// required fields in order, the summaries, the differences and the read-only views.
#include "record_fixture.h"
#include "database_file_clients.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/views/list_control.h"
#include "ui/unit_geometry.h"

#include <QAbstractButton>
#include <QTest>


namespace {

// Drives the transfer dialog w_addckdb and the adjustment dialog w_addcktz through their fields
// and buttons, then reads the stored rows, the messages and the log to see what a save did. A test
// queues its action with runDialog or whenOpened before the window opens, and the action has to
// close the window at its end. The tests share one stock row, 12 of P1 in warehouse 02, which the
// differences are counted from. Several tests read it again at the end, since saving these records
// must leave the stock as it was.
class StockRecords : public test::RecordFixture {
protected:
    void SetUp() override
    {
        // The base prepares the database, so it runs before the insert.
        RecordFixture::SetUp();
        exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 12)"));
    }
    // All stock rows are joined into one text, so a comparison with 02P1=12 also fails when a row
    // was added.
    QString stock() { return column(QStringLiteral("SELECT group_concat(ckdm || spdm || '=' || sl) AS v FROM spkc")); }
};

TEST_F(StockRecords, TheSecondRecordOfADayGetsTheNextNumber)
{
    // These rows hold the day's first numbers in another table. A dialog that counted there would
    // propose 002 at once, and the first round expects 001.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq) VALUES ('CKDB20140411001', '2014-04-11'),"
                        " ('KCTZ20140411001', '2014-04-11')"));
    for (const char* dialog : {"w_addckdb", "w_addcktz"}) {
        const QString prefix = QString::fromLatin1(dialog) == u"w_addckdb" ? QStringLiteral("CKDB") : QStringLiteral("KCTZ");
        // The save of the first round stores 001, which is what makes the second round start at
        // 002.
        for (const char* expected : {"20140411001", "20140411002"}) {
            runDialog(QString::fromLatin1(dialog), 1, 0, [&](rt::Window& d) {
                EXPECT_EQ(rows(d).item(1, u"djhm").toString(), prefix + QString::fromLatin1(expected));
                // Each dialog has only some of these columns: the others refuse the text.
                (void)list(d).setText(1, u"ckdm", QStringLiteral("02"));
                (void)list(d).setText(1, u"dcck", QStringLiteral("01"));
                (void)list(d).setText(1, u"drck", QStringLiteral("02"));
                EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
                click(d, "cb_1");
                // One of the two dialogs is gone after its save, so the exit button is clicked
                // only while a window of that name is found.
                if (rt::findWindow(QString::fromLatin1(dialog)))
                    click(d, "cb_2");
            });
        }
    }
    EXPECT_EQ(stock(), QStringLiteral("02P1=12"));
}

TEST_F(StockRecords, RequiredFieldsAreToldInOrder)
{
    runDialog(QStringLiteral("w_addckdb"), 1, 0, [&](rt::Window& d) {
        // Each pair names the field to fill and the complaint that must come next: once djhm has
        // N1, the save complains of the missing product.
        const std::pair<const char16_t*, const char*> fill[] = {{u"djhm", "商品不能为空!"}, {u"spdm", "调出仓库不能为空!"},
                                                                {u"dcck", "调入仓库不能为空!"}, {u"drck", "经手人不能为空!"}};
        (void)list(d).setText(1, u"jsr", QString());   // what became of it is read below
        // setItem writes the null into the row itself, without going through the control's text
        // entry.
        EXPECT_EQ(rows(d).setItem(1, u"djhm", rt::Value()), 1);
        click(d, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("单据号码不能为空!"));
        // Both warehouses are 02, and the check still moves on to the handler: the same warehouse
        // on both sides is not among the complaints.
        const QString values[] = {QStringLiteral("N1"), QStringLiteral("P1"), QStringLiteral("02"), QStringLiteral("02")};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(rows(d).setItem(1, fill[i].first, values[i]), 1);
            click(d, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QString::fromUtf8(fill[i].second));
        }
        click(d, "cb_2");
    });
    runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
        // The handler is emptied at the start, so that a field is still missing when the last of
        // the others is filled and no round stores a record.
        EXPECT_EQ(rows(d).setItem(1, u"jsr", rt::Value()), 1);
        // A number of two spaces must be told as missing, just as the null number is in the
        // transfer dialog.
        EXPECT_EQ(rows(d).setItem(1, u"djhm", rt::Value(QStringLiteral("  "))), 1);
        const std::pair<const char16_t*, const char*> fill[] = {{u"djhm", "商品不能为空!"}, {u"spdm", "仓库不能为空!"},
                                                                {u"ckdm", "经手人不能为空!"}};
        click(d, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("单据号码不能为空!"));
        const QString values[] = {QStringLiteral("N1"), QStringLiteral("P1"), QStringLiteral("02")};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rows(d).setItem(1, fill[i].first, values[i]), 1);
            click(d, "cb_1");
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QString::fromUtf8(fill[i].second));
        }
        click(d, "cb_2");
    });
    // The sum over both tables is 0 only if none of the refused saves stored a row.
    EXPECT_EQ(column(QStringLiteral("SELECT (SELECT count(*) FROM ckdb) + (SELECT count(*) FROM kctz) AS v")),
              QStringLiteral("0"));
}

// A Chinese character counts as two bytes here. The opening words take 11 bytes, the first name 30
// and 到 2, which makes 43 and leaves 7 letters of the second name. With Chinese names 19
// characters bring it to 49, and the twentieth is dropped whole because it would end at byte 51.
TEST_F(StockRecords, TheTransferSummaryIsCutToFiftyBytes)
{
    const QString ascii1(30, QLatin1Char('a'));
    const QString ascii2(30, QLatin1Char('b'));
    const QString han1(25, QChar(0x4e00));
    const QString han2(25, QChar(0x4e8c));
    struct Case {
        QString out, in, summary;
    } cases[] = {
        {QStringLiteral("二号库"), QStringLiteral("二号库"), QStringLiteral("仓库调拨:从二号库到二号库")},
        {ascii1, ascii2, QStringLiteral("仓库调拨:从") + ascii1 + QStringLiteral("到") + ascii2.left(7)},
        {han1, han2, QStringLiteral("仓库调拨:从") + han1.left(19)},
    };
    for (const Case& c : cases) {
        // The old record is deleted in each round, so that the query below finds one summary.
        exec(QStringLiteral("DELETE FROM ckdb; UPDATE ckxx SET ckmc = '%1' WHERE ckdm = '01';"
                            " UPDATE ckxx SET ckmc = '%2' WHERE ckdm = '02'")
                 .arg(c.out, c.in));
        runDialog(QStringLiteral("w_addckdb"), 1, 0, [&](rt::Window& d) {
            EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
            EXPECT_EQ(list(d).setText(1, u"dcck", QStringLiteral("01")), 1);
            // Where the two names are equal, warehouse 01 stands on both sides, so a transfer
            // within one warehouse is saved too.
            EXPECT_EQ(list(d).setText(1, u"drck", c.in == c.out ? QStringLiteral("01") : QStringLiteral("02")), 1);
            click(d, "cb_1");
            click(d, "cb_2");
        });
        const QString expected = c.in == c.out ? QStringLiteral("仓库调拨:从") + c.out + QStringLiteral("到") + c.out
                                               : c.summary;
        EXPECT_EQ(column(QStringLiteral("SELECT zy AS v FROM ckdb")), expected);
    }
    EXPECT_EQ(stock(), QStringLiteral("02P1=12"));
}

// A warehouse whose name is null leaves the transfer record without a summary (text joined to
// a null is null), whichever side it stands on.
TEST_F(StockRecords, AWarehouseNamedNullLeavesNoTransferSummary)
{
    for (const char* nameless : {"01", "02"}) {
        SCOPED_TRACE(nameless);
        // Both names are set afresh, to x01 and x02, which also removes the null that the round
        // before left behind.
        exec(QStringLiteral("DELETE FROM ckdb; UPDATE ckxx SET ckmc = 'x' || ckdm"));
        runDialog(QStringLiteral("w_addckdb"), 1, 0, [&](rt::Window& d) {
            EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
            EXPECT_EQ(list(d).setText(1, u"dcck", QStringLiteral("01")), 1);
            EXPECT_EQ(list(d).setText(1, u"drck", QStringLiteral("02")), 1);
            // The name as its row stands at the save.
            exec(QStringLiteral("UPDATE ckxx SET ckmc = NULL WHERE ckdm = '%1'").arg(QString::fromLatin1(nameless)));
            click(d, "cb_1");
            // The missing summary does not stop the save: the record is stored and told as a
            // success.
            EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
            click(d, "cb_2");
        });
        // ifnull turns a null into a word, which tells it from an empty summary.
        EXPECT_EQ(column(QStringLiteral("SELECT ifnull(zy, 'null') AS v FROM ckdb")), QStringLiteral("null"));
    }
}

// Another client holds the file's lock, shorter and longer than a statement waits for it: the
// save reads the warehouses' names for the summary under its own lock, so it waits and stores a
// summary that names them, or it fails for the lock and stores nothing, and the next save
// stores it so; it never stores a summary without the names.
TEST_F(StockRecords, TheTransferSummaryNamesTheWarehousesWhileAnotherClientHoldsTheLock)
{
    // The name of warehouse 01 is taken from the table before any dialog opens; that of 02 is
    // written out.
    const QString summary = QStringLiteral("仓库调拨:从") + column(QStringLiteral("SELECT ckmc AS v FROM ckxx WHERE ckdm = '01'"))
        + QStringLiteral("到二号库");
    // After 2000 ms the lock is released in time and the save goes through; 6500 ms outlasts the
    // wait and the save reports the lock.
    const struct {
        int heldMs;
        const char* told;
    } cases[] = {{2000, "存盘成功!"}, {6500, "存盘失败!\n数据库正被其他操作员使用,请稍后再保存!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldMs);
        exec(QStringLiteral("DELETE FROM ckdb"));
        // Messages pile up over the rounds, so the count taken here cuts off the earlier ones, and
        // the comparison below then allows exactly one new message.
        const qsizetype toldBefore = ui.dialogs.messageTexts().size();
        runDialog(QStringLiteral("w_addckdb"), 1, 0, [&](rt::Window& d) {
            // ASSERT_NE returns from the function it stands in, so a missing button ends only this
            // lambda, and the lambda has to return void.
            const auto pressSave = [&d] {
                auto* save = qobject_cast<QAbstractButton*>(d.control(QStringLiteral("cb_1")));
                ASSERT_NE(save, nullptr);
                QTest::mouseClick(save, Qt::LeftButton);
            };
            for (const auto& [field, typed] : {std::pair{u"spdm", "P1"}, {u"dcck", "01"}, {u"drck", "02"}})
                EXPECT_EQ(list(d).setText(1, field, QString::fromLatin1(typed)), 1);
            // The other client works on the same database file, and the button is pressed while it
            // has the lock.
            test::OtherClient(rt::sqlca().databasePath()).lockDuring(c.heldMs, pressSave);
            EXPECT_EQ(ui.dialogs.messageTexts().mid(toldBefore).join(u'|'), QString::fromUtf8(c.told));
            // An empty table means that the save gave up. The dialog still holds what was typed,
            // so a second press is enough to store it.
            if (column(QStringLiteral("SELECT count(*) AS v FROM ckdb")) == u"0") {
                pressSave();
                EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("存盘成功!"));
            }
            click(d, "cb_2");
        });
        // group_concat would show two summaries if the failed save and the repeated one had both
        // left a record.
        EXPECT_EQ(column(QStringLiteral("SELECT group_concat(zy) AS v FROM ckdb")), summary);
    }
}

TEST_F(StockRecords, ASavedTransferIsReadAgainByIdAndPrintWaitsForASave)
{
    // This stored record takes the number 001, so the dialog proposes 002, and its id 5 makes the
    // new record 6.
    exec(QStringLiteral("INSERT INTO ckdb (id, djhm, spdm) VALUES (5, 'CKDB20140411001', 'P2')"));
    runDialog(QStringLiteral("w_addckdb"), 1, 0, [&](rt::Window& d) {
        EXPECT_EQ(rows(d).item(1, u"djhm").toString(), QStringLiteral("CKDB20140411002"));
        // The number is set back to the stored one, so two records share it. Reading again by
        // number could bring the P2 record or both rows; reading by id gives one row with P1.
        EXPECT_EQ(rows(d).setItem(1, u"djhm", QStringLiteral("CKDB20140411001")), 1);
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
        EXPECT_EQ(rows(d).item(1, u"yhda_unit").toString(), QStringLiteral("摩托工厂"));
        EXPECT_EQ(list(d).setText(1, u"dcck", QStringLiteral("01")), 1);
        EXPECT_EQ(list(d).setText(1, u"drck", QStringLiteral("02")), 1);
        // Nothing is saved yet, so the print button answers with a message and opens no preview.
        click(d, "cb_3");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("数据已修改,请先保存!"));
        click(d, "cb_1");
        ASSERT_EQ(rows(d).rowCount(), 1);
        EXPECT_EQ(rows(d).item(1, u"spdm").toString(), QStringLiteral("P1"));
        // The second save has to change record 6 and not add another, which works only if the row
        // read again counts as stored.
        EXPECT_EQ(list(d).setText(1, u"sl", QStringLiteral("3")), 1);
        click(d, "cb_1");
        click(d, "cb_2");
    });
    // Record 5 has no quantity, and without ifnull its whole text would be null.
    EXPECT_EQ(column(QStringLiteral("SELECT id || ':' || spdm || ':' || ifnull(sl, '') AS v FROM ckdb ORDER BY id")),
              QStringLiteral("5:P2:,6:P1:3"));
    // Each of the two saves writes one line to the log.
    EXPECT_EQ(logged(), QStringLiteral("仓库调拨维护成功|仓库调拨维护成功"));
}

TEST_F(StockRecords, ASavedTransferPrintsItsRowUnderTheTitle)
{
    // The preview's window class is registered here, before the print button opens it by name.
    common::registerPreviewWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO ckdb (id, djhm, spdm, sl, dcck, drck) VALUES (1, 'CKDB20140411001', 'P1', 2, '01', '02')"));
    bool shown = false;
    runDialog(QStringLiteral("w_addckdb"), 2, 1, [&](rt::Window& d) {
        // The action is set before the click on cb_3, because that click opens the preview and the
        // action is what closes it.
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
            auto& preview = static_cast<common::PreviewWindow&>(window);
            shown = true;
            EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_addckdb_print"));
            const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
            EXPECT_EQ(pages.texts(1, QStringLiteral("t_1")).join(u'|'), QStringLiteral("仓   库   调   拨   单"));
            // The column spdm prints the product's name, not the code P1 that the record stores.
            EXPECT_EQ(pages.texts(1, QStringLiteral("spdm")).join(u'|'), QStringLiteral("手机一号"));
            rt::close(&preview);
        });
        click(d, "cb_3");
        click(d, "cb_2");
    });
    // Without this flag a preview that never opened would skip the checks inside the action and
    // the test would pass.
    EXPECT_TRUE(shown);
}

TEST_F(StockRecords, TheAdjustmentDifferenceFollowsTheQuantities)
{
    // The difference is the quantity after less the 12 in stock: 10 gives -2 and 15 gives 3. Only
    // a difference above zero is summed up as 盈, so an unchanged 12 is stored as 损. The last case
    // enters the quantity before the product, so the difference has to be worked out again when
    // the product brings its stock.
    struct Case {
        const char* after;
        bool productFirst;
        const char* difference;
        const char* summary;
    } cases[] = {
        {"10", true, "-2", "仓库数量调整: 损"},
        {"15", true, "3", "仓库数量调整: 盈"},
        {"12", true, "0", "仓库数量调整: 损"},
        {"10", false, "-2", "仓库数量调整: 损"},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM kctz"));
        runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
            // A new adjustment starts with 0.01 as its quantity after.
            EXPECT_EQ(rows(d).item(1, u"tzhsl").toDecimal().toString(2), std::string("0.01"));
            // Only the product and the quantity change places; the warehouse comes first in both
            // orders.
            if (c.productFirst) {
                EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("02")), 1);
                EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
                EXPECT_EQ(list(d).setText(1, u"tzhsl", QString::fromLatin1(c.after)), 1);
            } else {
                EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("02")), 1);
                EXPECT_EQ(list(d).setText(1, u"tzhsl", QString::fromLatin1(c.after)), 1);
                EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
            }
            EXPECT_EQ(rows(d).item(1, u"tzqsl").toDecimal().toString(0), std::string("12"));
            // No click on cb_2 follows, unlike in the transfer dialog: the save itself ends this
            // one.
            click(d, "cb_1");
        });
        EXPECT_EQ(column(QStringLiteral("SELECT yssl || '|' || zy AS v FROM kctz")),
                  QString::fromLatin1(c.difference) + QStringLiteral("|") + QString::fromUtf8(c.summary))
            << c.after;
    }
    runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
        // Without a warehouse the product is refused: setText returns -1 and the message asks for
        // the warehouse first.
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), -1);
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("请先输入仓库名称"));
        EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("01")), 1);
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P2")), 1);
        EXPECT_EQ(list(d).setText(1, u"tzhsl", QStringLiteral("1234567.891")), 1);
        // P2 has no stock row in warehouse 01, so the quantity before counts as zero and the
        // difference is the full 1234567.891, with its three decimals kept.
        EXPECT_EQ(rows(d).item(1, u"yssl").toDecimal().toString(3), std::string("1234567.891"));
        click(d, "cb_2");
    });
    EXPECT_EQ(stock(), QStringLiteral("02P1=12"));
    EXPECT_TRUE(logged().startsWith(QStringLiteral("仓库数量调整维护成功")));
}

// Keys typed into the quantity after give the exact difference, and the save stores it.
TEST_F(StockRecords, ATypedQuantityAfterIsTakenExactly)
{
    runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
        EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("02")), 1);
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
        // typeInto sends keys, where the test above sets the text in one go. The difference must
        // be right before the save: 10.125 less 12 is -1.875.
        typeInto(d, u"tzhsl", QStringLiteral("10.125"));
        EXPECT_EQ(rows(d).item(1, u"yssl").toDecimal().toString(3), std::string("-1.875"));
        click(d, "cb_1");
    });
    EXPECT_EQ(column(QStringLiteral("SELECT tzqsl || '|' || tzhsl || '|' || yssl AS v FROM kctz")),
              QStringLiteral("12|10.125|-1.875"));
}

TEST_F(StockRecords, TheViewsShowTheRecordsOfANumberReadOnly)
{
    // The number K'1 has a quote in it, doubled here for SQL. The view must find records 1 and 2
    // by it and leave out record 3, whose number is only K.
    exec(QStringLiteral("INSERT INTO kctz (id, djhm, spdm, ckdm) VALUES (1, 'K''1', 'P1', '02'), (2, 'K''1', 'P2', '02'),"
                        " (3, 'K', 'P1', '02');"
                        "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P3', '无厂家', 'NOMAKER');"
                        "INSERT INTO ckdb (id, djhm, spdm, dcck, drck) VALUES (9, 'CKDB1', 'P3', '01', '02')"));
    ui.modal.whenOpened(QStringLiteral("w_addcktz_v"), [&](rt::Window& v) {
        EXPECT_EQ(v.title(), QStringLiteral("仓库数量调整单查看"));
        EXPECT_EQ(shown(v, "id"), QStringLiteral("1,2"));
        EXPECT_EQ(list(v).getRow(), 1);
        ASSERT_TRUE(v.control<QWidget>(QStringLiteral("cb_1")));
        EXPECT_FALSE(v.control<QWidget>(QStringLiteral("cb_1"))->isEnabled());
        // The view refuses text in its list with -1, besides having its save button disabled.
        EXPECT_EQ(list(v).setText(1, u"bz", QStringLiteral("x")), -1);
        click(v, "cb_2");
    });
    rt::openWithParm(QStringLiteral("w_addcktz_v"), QStringLiteral("K'1"));
    ui.modal.whenOpened(QStringLiteral("w_addckdb_v"), [&](rt::Window& v) {
        EXPECT_EQ(shown(v, "spdm_1"), QStringLiteral("无厂家"));
        // The product's maker NOMAKER has no row in yhda: the record must still be shown, with the
        // unit empty.
        EXPECT_EQ(shown(v, "yhda_unit"), QString());
        QWidget* window = v.widget()->window();
        window->show();
        QApplication::setActiveWindow(window);
        // Esc closes the transfer view, whereas the adjustment view stays open on it.
        QTest::keyClick(window, Qt::Key_Escape);
    });
    rt::openWithParm(QStringLiteral("w_addckdb_v"), QStringLiteral("CKDB1"));
    // The closed view leaves its result in the message object, with the id of the record it
    // showed, here 9.
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lx, 4);
    EXPECT_EQ(back->id, 9);
}

// The adjustment view leaves only by its exit button: Enter and Esc typed where the focus
// stands, and the window manager's close, keep it open.
TEST_F(StockRecords, TheAdjustmentViewLeavesOnlyByItsExitButton)
{
    exec(QStringLiteral("INSERT INTO kctz (id, djhm, spdm, ckdm) VALUES (1, 'K1', 'P1', '02')"));
    // Both flags start as false, so the test also fails when the view never opens and the action
    // does not run.
    bool openAfterKeys = false;
    bool openAfterCloseRequest = false;
    ui.modal.whenOpened(QStringLiteral("w_addcktz_v"), [&](rt::Window& v) {
        QWidget* window = v.widget()->window();
        window->show();
        QApplication::setActiveWindow(window);
        // Only an active window has a focus widget, and the keys below are sent to that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            // The focus is looked up again for each key, as the key before may have moved it.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, key);
        }
        openAfterKeys = v.isOpen();
        // close() on the widget makes the same request as the window manager's close button, and
        // the view has to refuse it.
        window->close();
        openAfterCloseRequest = v.isOpen();
        click(v, "cb_2");
    });
    rt::openWithParm(QStringLiteral("w_addcktz_v"), QStringLiteral("K1"));
    EXPECT_TRUE(openAfterKeys);
    EXPECT_TRUE(openAfterCloseRequest);
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 1);
}

TEST_F(StockRecords, TheRecordListsFollowTheWindow)
{
    for (const char* name : {"w_cktz", "w_ckdb"}) {
        rt::Window& w = open(QString::fromLatin1(name));
        w.setSize(3831, 1888);
        // The list is measured in the same units as the window: a window of 3831 by 1888 leaves it
        // 3751 by 1550.
        const rt::UnitRect place = rt::layout::geometry(&list(w));
        EXPECT_EQ(place.width, 3831 - 80) << name;
        EXPECT_EQ(place.height, 1888 - 338) << name;
    }
}

} // namespace
