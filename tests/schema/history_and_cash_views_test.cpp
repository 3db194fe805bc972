// The business history view v_jylc, the cash journal view v_xjdj and the branch table, on
// a plain SQLite connection over the whole schema.
#include "plain_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Stores one partner, two documents and two cash rows, then compares what v_jylc and v_xjdj show
// with the expected rows; the branch table gets its own inserts. One document and one cash row
// name the partner 'gone', which has no row, so both views are read with and without a partner to
// find. Values are compared as the text that rows() gives, where a database null reads NULL.
class HistoryAndCashViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.applySchema(), "");
        ASSERT_EQ(db.exec("INSERT INTO yhda (orderno, unit) VALUES ('K1', '甲公司');"
                          "INSERT INTO ywdj (djhm, rq, orderno, jsr, zy, bz, lx) VALUES"
                          " ('XS1', '2014-04-10 00:00:00', 'K1', '张', '销售', 'b1', 2),"
                          " ('JH1', '2014-04-11 00:00:00', 'gone', '李', '进货', NULL, 1);"
                          "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, skje, fkje, bz, zy, lx, kmdm, wb1, wb2)"
                          " VALUES ('SK1', 'XS1', '2014-04-10 00:00:00', 'K1', '张', '现金', 30, 0, 'r', '收款', 2,"
                          " NULL, NULL, '支票'),"
                          " ('FY1', NULL, '2014-04-12 00:00:00', 'gone', '王', '工行', 0, 12.5, NULL, '费用', 3,"
                          " '房租', '01', '现金');"),
                  "");
    }

    PlainDatabase db;
};

TEST_F(HistoryAndCashViews, HistoryHasADocumentPerHeaderAndACashRowUnderItsVoucherNumber)
{
    // A cash row appears under its own number: SK1, not the XS1 it belongs to. Documents keep
    // their lx, while the cash rows stored with lx 2 and 3 come out as 8 and 9, apart from the
    // documents' 1 and 2.
    const Rows expected = {{"2014-04-10 00:00:00", "SK1", "K1", "甲公司", "收款", "8", "张", "r"},
                           {"2014-04-10 00:00:00", "XS1", "K1", "甲公司", "销售", "2", "张", "b1"},
                           {"2014-04-11 00:00:00", "JH1", "gone", "NULL", "进货", "1", "李", "NULL"},
                           {"2014-04-12 00:00:00", "FY1", "gone", "NULL", "费用", "9", "王", "NULL"}};
    EXPECT_EQ(db.rows("SELECT rq, djhm, orderno, unit, zy, lx, jsr, bz FROM v_jylc ORDER BY rq, djhm"), expected);
}

TEST_F(HistoryAndCashViews, CashViewKeepsEveryRowWithItsStoredSubjectAndPaymentMethod)
{
    const Rows expected = {{"SK1", "XS1", "现金", "30", "0", "2", "NULL", "甲公司", "NULL", "支票"},
                           {"FY1", "NULL", "工行", "0", "12.5", "3", "房租", "NULL", "01", "现金"}};
    EXPECT_EQ(db.rows("SELECT xjdjhm, djhm, zh, skje, fkje, lx, kmdm, unit, wb1, wb2 FROM v_xjdj ORDER BY id"),
              expected);
    // An equals sign never matches NULL, so the count reaches 2 only if these columns are filled
    // and agree in both rows.
    EXPECT_EQ(db.rows("SELECT count(*) FROM v_xjdj v JOIN xjdj x ON x.id = v.id AND x.rq = v.rq"
                      " AND x.jsr = v.jsr AND x.orderno = v.orderno AND x.zy = v.zy"),
              (Rows{{"2"}}));
}

TEST_F(HistoryAndCashViews, BranchesAreKeyedByTheirCode)
{
    ASSERT_EQ(db.exec("INSERT INTO fgsxx (gsdm, gsmc, bz) VALUES ('A', '一分公司', NULL)"), "");
    EXPECT_NE(db.exec("INSERT INTO fgsxx (gsdm, gsmc) VALUES ('A', '重复')"), "");
    // A branch without a code is refused as well; any error text will do.
    EXPECT_NE(db.exec("INSERT INTO fgsxx (gsmc) VALUES ('无代码')"), "");
}

} // namespace
