// A handset sold by another program while this one saves a sale of it: the save looks the
// sale's serials up again inside its write, under the lock; a handset found sold there lets the
// write go on, as the warning before the save does, and is warned of right after the commit,
// when no box holds the lock. A handset warned of before the save is not warned of again.
#include "sales_window_fixture.h"

#include "database_file_clients.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

#include <sqlite3.h>

#include <vector>

namespace {

using test::OtherClient;
using test::putLine;
using test::SalesWindowFixture;
using test::sellTo;

QString sold(const char* serial)
{
    return QStringLiteral("该手机串号[") + QString::fromLatin1(serial) + QStringLiteral("已经出库，请检查是否输入正确！");
}

class SaleSoldMeanwhile : public SalesWindowFixture {
protected:
    void SetUp() override
    {
        SalesWindowFixture::SetUp();
        // SN1 to SN9 received; SN8 sold by an earlier sale.
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk) VALUES"
            " ('JH20140401001', '2014-04-01 00:00:00', 1, 'K1', 'op1', 900, 900),"
            " ('XS20140402001', '2014-04-02 00:00:00', 2, 'K1', 'op1', 120, 120);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9)"
            " INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1)"
            " SELECT 'JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'SN' || i FROM n;"
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, ysje, wb1)"
            " VALUES ('XS20140402001', 2, '01', 'P1', 1, 120, 120, 'SN8')"));
    }

    // Answers every box OK and notes whether another program could take the write lock while it
    // stood open.
    void noteTheLockAtEachBox()
    {
        ui.dialogs.acknowledgeOkMessages(false);
        ui.dialogs.answerWith([this](const rt::DialogRequest&) {
            lockFreeAtBox.push_back(test::writeLockFree(rt::sqlca().databasePath()));
            return rt::DialogReply{1, QString()};
        });
    }

    // Another program's sale of `serial`, written and not committed yet when this window's test
    // before the save reads the lines; it commits while this save waits for the write lock.
    void otherProgramSellsDuringTheSave(documents::sales::w_xsd& w, const char* serial)
    {
        OtherClient other(rt::sqlca().databasePath());
        const QString sale = QStringLiteral(
                                 "BEGIN IMMEDIATE;"
                                 " INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk)"
                                 "  VALUES ('XS20140411900', '2014-04-11 00:00:00', 2, 'K1', 'op2', 150, 150);"
                                 " INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, ysje, wb1)"
                                 "  VALUES ('XS20140411900', 2, '01', 'P1', 1, 150, 150, '%1')")
                                 .arg(QString::fromLatin1(serial));
        ASSERT_EQ(other.run(sale.toUtf8().constData()), SQLITE_OK);
        other.commitDuring([&] { click(w, "cb_3"); });
    }

    // The stored sales lines that carry `serial`.
    QString sales(const char* serial)
    {
        return text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE lx = 2 AND wb1 = '%1'").arg(QString::fromLatin1(serial)));
    }

    std::vector<bool> lockFreeAtBox;
};

TEST_F(SaleSoldMeanwhile, AHandsetSoldDuringTheSaveIsStoredAndWarnedOfAfterTheCommit)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 130, "SN1");
    putLine(w, "P1", 1, 130, "SN9");
    sellTo(w, "K1");
    said();
    noteTheLockAtEachBox();

    otherProgramSellsDuringTheSave(w, "SN9");

    EXPECT_EQ(said(), sold("SN9") + u'|' + QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(lockFreeAtBox, (std::vector<bool>{true, true}));
    EXPECT_EQ(sales("SN9"), "2");
    EXPECT_EQ(sales("SN1"), "1");
    EXPECT_FALSE(w.if_add || w.if_changed);
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(wb1) FROM (SELECT wb1 FROM ywdjmx WHERE djhm = '%1' ORDER BY id)")
                       .arg(test::number(w))),
              "SN1,SN9");
}

TEST_F(SaleSoldMeanwhile, WhatTheTestBeforeTheSaveWarnedOfIsNotWarnedOfAgain)
{
    struct Case {
        const char* name;
        const char* otherSells;   // what the other program sells during the save
        QString said;
    };
    const Case cases[] = {
        {"sold before the save only", "SN2", sold("SN8") + u'|' + QStringLiteral("数据已保存成功!")},
        {"sold before and again during the save", "SN8", sold("SN8") + u'|' + QStringLiteral("数据已保存成功!")},
        {"one sold before, one during", "SN1",
         sold("SN8") + u'|' + sold("SN1") + u'|' + QStringLiteral("数据已保存成功!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM ywdjmx WHERE djhm LIKE 'XS20140411%'; DELETE FROM ywdj WHERE djhm LIKE 'XS20140411%'"));
        auto& w = openSale();
        putLine(w, "P1", 1, 130, "SN1");
        putLine(w, "P1", 1, 130, "SN8");
        sellTo(w, "K1");
        said();
        otherProgramSellsDuringTheSave(w, c.otherSells);
        EXPECT_EQ(said(), c.said);
        EXPECT_FALSE(w.if_add);
        rt::close(&w);
    }
}

TEST_F(SaleSoldMeanwhile, AStoredSaleSavedAgainIsNotWarnedOfItsOwnHandsets)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 130, "SN3");
    sellTo(w, "K1");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(w.dw_2->store()->setItem(1, u"zkdj", rt::Decimal(140)), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(sales("SN3"), "1");
}

} // namespace
