// A handset is received once, also when another program stores it while this one saves: the
// save looks the receipt's serials up again inside its write, under the lock, refuses a
// serial found there with the check's own words once the write is rolled back, and fails
// with the cause when the look-up cannot be made. The receipt stays on screen as typed.
#include "purchase_window_fixture.h"

#include "database_file_clients.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

#include <sqlite3.h>

#include <optional>
#include <vector>

namespace {

using test::buyFrom;
using test::number;
using test::OtherClient;
using test::PurchaseWindowFixture;
using test::putLine;

class PurchaseReceivedTwice : public PurchaseWindowFixture {
protected:
    // Answers every box OK and notes whether another program could take the write lock
    // while it stood open.
    void noteTheLockAtEachBox()
    {
        ui.dialogs.acknowledgeOkMessages(false);
        ui.dialogs.answerWith([this](const rt::DialogRequest&) {
            lockFreeAtBox.push_back(test::writeLockFree(rt::sqlca().databasePath()));
            return rt::DialogReply{1, QString()};
        });
    }

    // A receipt of two handsets from G1, never saved.
    documents::purchase::w_ysd& typeReceipt(const char* first, const char* second)
    {
        auto& w = openReceipt();
        putLine(w, "P1", 1, 117, first);
        putLine(w, "P1", 1, 117, second);
        buyFrom(w, "G1");
        return w;
    }

    // The purchase lines that carry `serial`.
    static QString received(const char* serial)
    {
        return text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE lx = 1 AND wb1 = '%1'").arg(QString::fromLatin1(serial)));
    }

    std::vector<bool> lockFreeAtBox;
};

TEST_F(PurchaseReceivedTwice, AHandsetAnotherProgramStoresDuringTheSaveRefusesIt)
{
    auto& w = typeReceipt("SN1", "SN9");
    const QString typedNumber = number(w);
    noteTheLockAtEachBox();

    // The other program has received SN9 and not yet committed when the check before the
    // save reads the lines; it commits while this save waits for the write lock.
    OtherClient other(rt::sqlca().databasePath());
    ASSERT_EQ(other.run("BEGIN IMMEDIATE;"
                        " INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk)"
                        "  VALUES ('JH20140411900', '2014-04-11 00:00:00', 1, 'G1', 'op2', 100, 100);"
                        " INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1)"
                        "  VALUES ('JH20140411900', 1, '01', 'P1', 1, 100, 100, 1, 100, 'SN9')"),
              SQLITE_OK);
    other.commitDuring([&] { click(w, "cb_3"); });

    EXPECT_EQ(said(), "该手机串号[SN9已经入库，请检查是否输入正确！");
    EXPECT_EQ(lockFreeAtBox, std::vector<bool>{true});
    EXPECT_EQ(received("SN9"), "1");
    EXPECT_EQ(received("SN1"), "0");
    EXPECT_EQ(storedCount(), "1/1/0");
    EXPECT_EQ(stock(), "1.000@100.0000");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG")), "0");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(number(w), typedNumber);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_2->store()->item(2, u"ywdjmx_wb1").toString(), "SN9");

    // The operator scans the handset actually delivered and saves again.
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_wb1", QStringLiteral("SN2")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT wb1 AS v FROM ywdjmx WHERE djhm = '%1' ORDER BY id").arg(number(w))), "SN1,SN2");
    EXPECT_EQ(stock(), "3.000@111.3333");
}

// The serial index damaged at its root, which every count of a serial reads first: every
// count fails.
TEST_F(PurchaseReceivedTwice, ALookUpThatFailsInsideTheWriteFailsTheSaveWithItsCause)
{
    storeReceipt("JH20140301001", "2014-03-01 00:00:00", "收据");
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                        " INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1)"
                        " SELECT 'JH20140301001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'OLD' || i || '-ABCDEFGHIJKLMNOPQRSTUVWXYZ'"
                        " FROM n"));
    auto& w = typeReceipt("SN1", "SN2");
    OtherClient other(rt::sqlca().databasePath());
    const qint64 indexRoot =
        text(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'ywdjmx_wb1'")).toLongLong();
    ASSERT_GT(indexRoot, 0);
    // More than one level: the root is a page of interior cells.
    ASSERT_GT(text(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = 'ywdjmx_wb1' AND pagetype = 'leaf'")).toInt(), 1);
    const QString before = storedCount();
    test::FileByte rootKind(rt::sqlca().databasePath(),
                            (indexRoot - 1) * text(QStringLiteral("PRAGMA page_size")).toLongLong());
    rootKind.set(char(0xFF));
    noteTheLockAtEachBox();
    click(w, "cb_3");
    rootKind.restore();

    EXPECT_EQ(said(), "数据保存失败!\n数据库文件已损坏,请用备份恢复!");
    EXPECT_EQ(lockFreeAtBox, std::vector<bool>{true});
    EXPECT_EQ(storedCount(), before);
    EXPECT_TRUE(w.if_add && w.if_changed);

    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT wb1 AS v FROM ywdjmx WHERE djhm = '%1' ORDER BY id").arg(number(w))), "SN1,SN2");
}

// A receipt saved before tests its serials for repeats only, inside the write as before it:
// the lines it stored itself are not held against it.
TEST_F(PurchaseReceivedTwice, AStoredReceiptIsNotRefusedForItsOwnHandsets)
{
    auto& w = typeReceipt("SN1", "SN2");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"zkdj", rt::Decimal(120)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"yfje", rt::Decimal(120)), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(received("SN1"), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT sum(yfje) FROM ywdjmx")), "237");
}

} // namespace
