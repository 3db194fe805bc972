// The data initialisation: the deletion password, the confirmation, and the one unit of
// work that empties the business tables and keeps everything else.
#include "maintenance_database.h"

#include "common/globals/app_globals.h"
#include "common/maintenance/business_data_clearing.h"
#include "common/maintenance/deletion_password.h"

#include "db/sqlca.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/single_line_edit.h"

#include <QApplication>

namespace {

// Mixed case and an inner blank are deliberate: the refusal test varies exactly these and expects
// an exact comparison.
const QString kPassword = QStringLiteral("Init 1");
const QString kRefusal = QStringLiteral(
    "为了防止数据资料被意外删除\r\r请输入正确的历史数据删除密码!\r\r密码可向软件供应商咨询获得.");
const QString kCleared = QStringLiteral("数据清除成功！");

// Tables that keep their rows, with the count each holds in the fixture.
const QStringList kKept = {QStringLiteral("dwxx"), QStringLiteral("password"), QStringLiteral("qxb"),
                           QStringLiteral("LOG"),  QStringLiteral("spxx"),     QStringLiteral("ckxx"),
                           QStringLiteral("yhda")};

class DataInitialisation : public MaintenanceTest {
protected:
    void SetUp() override
    {
        // The base has to run first: the inserts need its connection and schema, and the password
        // file must land in the temporary folder it makes current.
        MaintenanceTest::SetUp();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc) VALUES ('P1', '手机')"));
        exec(QStringLiteral("INSERT INTO ywdj (djhm) VALUES ('JH001')"));
        // A purchase line books stock through the triggers.
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm) VALUES ('JH001', 'P1', 5, 100, 1, '01')"));
        exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm) VALUES ('FK001', 'JH001')"));
        exec(QStringLiteral("INSERT INTO LOG (LOGINID, JOB) VALUES ('管理员', '进货单数据维护成功!')"));
        // Proves that the triggers really booked the five pieces. Without a stock row, an empty
        // spkc after the clearing would show nothing.
        ASSERT_EQ(text(QStringLiteral("SELECT count(*) FROM spkc WHERE spdm = 'P1' AND sl = 5")), QStringLiteral("1"));
        // Counted after the last insert and in the order of kKept, because expectKeptTables pairs
        // table and count by index.
        for (const QString& table : kKept)
            keptCounts.append(count(table));
        ASSERT_TRUE(common::setDeletionPassword(kPassword));
        // OK boxes close by themselves from here on, so a test queues answers for the yes/no
        // question alone.
        ui.dialogs.acknowledgeOkMessages();
    }

    static QString count(const QString& table)
    {
        return text(QStringLiteral("SELECT count(*) FROM ") + table);
    }

    // The order of the four counts is the one full and empty are written in, so all of them are
    // compared at once.
    QStringList businessCounts() const
    {
        return {count(QStringLiteral("ywdj")), count(QStringLiteral("ywdjmx")), count(QStringLiteral("xjdj")),
                count(QStringLiteral("spkc"))};
    }

    void expectKeptTables() const
    {
        for (int index = 0; index < kKept.size(); ++index)
            EXPECT_EQ(count(kKept[index]), keptCounts[index]) << kKept[index].toStdString();
    }

    // Opens the window, types each password in turn and presses the button after each.
    void initialise(const QStringList& typed)
    {
        // The steps are handed over before rt::open because they run inside that call. When it
        // returns, cb_2 has been pressed and the caller can look at messages and tables.
        ui.modal.whenOpened(QStringLiteral("w_sjcsh"), [&](rt::Window& window) {
            auto* field = window.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_pwd"));
            EXPECT_EQ(field->echoMode(), QLineEdit::Password);
            for (const QString& password : typed) {
                field->setText(password);
                window.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
                // Neither a refusal nor a successful clearing closes the window or wipes the
                // entry, which is what lets one opening try several passwords.
                EXPECT_TRUE(window.isOpen());
                EXPECT_EQ(field->text(), password);
            }
            window.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        rt::open(QStringLiteral("w_sjcsh"));
    }

    QStringList keptCounts;
    // SetUp leaves one row in each: one document, one line, one cash entry and the stock row
    // booked by the line.
    const QStringList full = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    const QStringList empty = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
};

TEST_F(DataInitialisation, AfterYesTheBusinessTablesAndTheLinesAreEmptyAndTheRestIsKept)
{
    // Button 1 is Yes and button 2 is No, as the refusal of the confirmation in a later test
    // shows.
    ui.dialogs.answer(1);
    initialise({kPassword});
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("请再次确认?"), kCleared}));
    const auto question = ui.dialogs.messages().at(0);
    EXPECT_EQ(question.title, QStringLiteral("初始化数据？除了基础信息外其他数据将被清除！"));
    EXPECT_EQ(question.buttons, rt::MessageButtons::YesNo);
    // No is the default button, so a careless Enter keeps the data.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(businessCounts(), empty);
    expectKeptTables();
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << "the notice is closed again";
    // Committed: a later rollback brings nothing back.
    ASSERT_TRUE(rt::sqlca().rollback().ok());
    EXPECT_EQ(businessCounts(), empty);
}

TEST_F(DataInitialisation, APasswordOtherThanTheOneTypedIsRefusedUntilTheRightOneComes)
{
    ui.dialogs.answer(1);
    // Wrong case, a leading blank, a trailing blank and no entry give four refusals; the fifth
    // entry is right and leads to the question and the notice, six texts in all. The one queued
    // answer suffices because a refusal asks nothing.
    initialise({QStringLiteral("init 1"), QStringLiteral(" Init 1"), QStringLiteral("Init 1 "), QString(), kPassword});
    EXPECT_EQ(ui.dialogs.messageTexts(),
              (QStringList{kRefusal, kRefusal, kRefusal, kRefusal, QStringLiteral("请再次确认?"), kCleared}));
    EXPECT_EQ(ui.dialogs.messages().at(0).title, QStringLiteral("提示"));
    EXPECT_EQ(businessCounts(), empty);
}

TEST_F(DataInitialisation, NoInTheConfirmationChangesNothingAndSaysNothingMore)
{
    ui.dialogs.answer(2);
    initialise({kPassword});
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("请再次确认?")});
    EXPECT_EQ(businessCounts(), full);
}

TEST_F(DataInitialisation, WithoutAPasswordSetNothingOpensIt)
{
    // SetUp stored the password in this file, so removing it afterwards gives the state in which
    // none was ever set.
    ASSERT_TRUE(QFile::remove(QStringLiteral("server.ini")));
    // The empty entry is tried too, since a missing password must not count as an empty one that
    // matches.
    initialise({kPassword, QString()});
    EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{kRefusal, kRefusal}));
    EXPECT_EQ(businessCounts(), full);
    // A refused attempt must not create the settings file as a side effect.
    EXPECT_FALSE(QFile::exists(QStringLiteral("server.ini")));
}

TEST_F(DataInitialisation, ThePasswordIsStoredOnlyAsAHash)
{
    QFile settings(QStringLiteral("server.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    // This is the crypt prefix of a yescrypt hash.
    EXPECT_TRUE(stored.contains("$y$"));
    EXPECT_FALSE(stored.contains("Init"));
    // Also rules out a plain hex encoding, which for this password would read 496e69742031.
    EXPECT_FALSE(stored.contains(QByteArray("Init 1").toHex()));
}

TEST_F(DataInitialisation, WithoutTheModifyRightNothingIsAskedOrDeleted)
{
    // Set after SetUp, which grants the right with "1". No answer is queued, because the refusal
    // comes before any question.
    common::globals().uxgqx = QStringLiteral("0");
    initialise({kPassword});
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备删除数据权限")});
    EXPECT_EQ(businessCounts(), full);
}

TEST_F(DataInitialisation, AFailedDeleteRollsEverythingBackAndIsReported)
{
    // ABORT undoes the failing statement alone and leaves the transaction open, so rows deleted by
    // earlier statements return only through a rollback. The trigger itself is committed by exec
    // and outlives it.
    exec(QStringLiteral("CREATE TRIGGER xjdj_kept BEFORE DELETE ON xjdj BEGIN SELECT RAISE(ABORT, 'xjdj is locked'); END"));
    ui.dialogs.answer(1);
    initialise({kPassword});
    const QStringList texts = ui.dialogs.messageTexts();
    // The first text is the confirmation and the second the outcome; the assertion keeps at(1)
    // within the list.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_NE(texts.at(1), kCleared);
    // A guard not written for the operator is told in general words, not in its own.
    EXPECT_EQ(texts.at(1), QStringLiteral("数据清除失败，所有数据保持原样！\r\r该操作被数据库拒绝,请与系统管理员联系!"));
    EXPECT_EQ(businessCounts(), full) << "the headers deleted before the failure are back";
    expectKeptTables();
}

TEST_F(DataInitialisation, TablesAlreadyEmptyOrNotInstalledAreCleared)
{
    // Each pass asks once, hence two answers. The second pass meets the tables the first has
    // already emptied and must still report success.
    ui.dialogs.answer(1).answer(1);
    initialise({kPassword, kPassword});
    EXPECT_EQ(ui.dialogs.messageTexts().last(), kCleared);
    EXPECT_EQ(businessCounts(), empty);
}

TEST(BusinessTables, TheLinesGoBeforeTheStockTheyBookBack)
{
    const QStringList tables = common::businessTables();
    ASSERT_EQ(tables.size(), 9);
    EXPECT_EQ(tables.first(), QStringLiteral("ywdj"));
    // Indices count from 0: of nine tables ywdjmx is at 7 and spkc at 8, so stock is emptied after
    // the lines whose triggers write to it.
    EXPECT_EQ(tables.indexOf(QStringLiteral("ywdjmx")), 7);
    EXPECT_EQ(tables.last(), QStringLiteral("spkc"));
}

} // namespace
