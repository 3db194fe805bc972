// The settlement statement of a partner's payments: one row per payment of the period, the
// document's columns once per document, the totals of the partner's documents of the period.
#include "master_data_fixture.h"

#include "reports/settlement/settlement_statement.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

namespace {

class SettlementStatement : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('s1', '乙''厂', '供应商'), ('s2', '乙''厂', '供应商');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES"
            " ('J1', '2024-03-02 09:00:00', 's1', 1, 100, 40), ('J0', '2024-02-20 00:00:00', 's2', 1, 70, 0),"
            " ('J2', '2024-03-03 00:00:00', 's1', 1, 30, 30), ('X1', '2024-03-03 00:00:00', 's1', 2, 500, 500);"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, fkje, skje, wb2) VALUES"
            " ('F1', 'J1', '2024-03-02 10:00:00', 's1', 20, 0, '现金'),"
            " ('F2', 'J1', '2024-03-03 00:00:00', 's1', 30, 0, '支票'),"
            " ('F3', 'J1', '2024-03-05 18:00:00', 's1', 10, 0, '现金'),"
            " ('F4', 'J0', '2024-03-04 00:00:00', 's2', 70, 0, '现金'),"
            " ('F5', NULL, '2024-03-04 00:00:00', 's1', -5, 0, '退款'),"
            " ('S1', 'X1', '2024-03-04 00:00:00', 's1', 0, 80, '现金'),"
            " ('F6', 'J1', '2024-03-04 00:00:00', 's1', NULL, 0, ''),"
            " ('F7', 'J1', '2024-03-06 00:00:00', 's1', 99, 0, '');"));
        work = programStore("d_cgfk_temp_1");
        statement = programStore("d_cgfk");
    }

    reports::SettlementTotals build(const QDate& begin, const QDate& end, const QString& partner)
    {
        return reports::buildSettlementStatement(rt::sqlca(), *work, *statement, reports::kPurchasePayments, begin,
                                                 end, partner);
    }

    QString column(const char* name) const
    {
        QStringList values;
        for (int row = 1; row <= statement->rowCount(); ++row)
            values << statement->item(row, QString::fromLatin1(name)).toString();
        return values.join(u',');
    }

    std::unique_ptr<rt::list::ListStore> work;
    std::unique_ptr<rt::list::ListStore> statement;
};

TEST_F(SettlementStatement, OneRowPerPaymentAndTheDocumentOncePerDocument)
{
    const reports::SettlementTotals totals = build(QDate(2024, 3, 1), QDate(2024, 3, 5), QStringLiteral("乙'厂"));
    ASSERT_FALSE(totals.failure.failed()) << totals.failure.sqlErrText.toStdString();
    // The payment without document comes first (no document date), as its own document; the
    // three payments of J1 (the last on the end day itself) and the one of J0, a purchase
    // dated before the period; no row for a zero or empty amount or a receipt.
    EXPECT_EQ(column("bcfk"), QStringLiteral("-5.00,70.00,20.00,30.00,10.00"));
    EXPECT_EQ(column("djhm"), QStringLiteral(",J0,J1,,"));
    EXPECT_EQ(column("zje"), QStringLiteral(",70.00,100.00,,"));
    EXPECT_EQ(column("yfje"), QStringLiteral(",70.00,60.00,,"));
    EXPECT_EQ(column("wfje"), QStringLiteral(",0.00,40.00,,"));
    EXPECT_EQ(column("fkfs"), QStringLiteral("退款,现金,现金,支票,现金"));
    // The totals: the purchases of the period only (J1 and J2), not J0 nor the sale.
    EXPECT_EQ(totals.je, rt::Decimal(130));
    EXPECT_EQ(totals.paid, rt::Decimal(60));
    EXPECT_EQ(totals.open, rt::Decimal(70));
}

TEST_F(SettlementStatement, ACashRowWithoutDocumentDoesNotBlankTheNextDocument)
{
    exec(QStringLiteral("UPDATE ywdj SET rq = '2024-01-01 00:00:00' WHERE djhm = 'J0';"
                        "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, fkje) VALUES"
                        " ('F8', 'nowhere', '2024-03-01 00:00:00', 's1', 1);"));
    build(QDate(2024, 3, 1), QDate(2024, 3, 5), QStringLiteral("乙'厂"));
    EXPECT_EQ(column("djhm"), QStringLiteral(",,J0,J1,,"));
}

TEST_F(SettlementStatement, NoRowsAndZeroTotalsForAnUnknownPartnerOrAReversedPeriod)
{
    for (const auto& [begin, end, partner] :
         {std::tuple{QDate(2024, 3, 1), QDate(2024, 3, 5), QStringLiteral("无此单位")},
          std::tuple{QDate(2024, 3, 5), QDate(2024, 3, 1), QStringLiteral("乙'厂")}}) {
        const reports::SettlementTotals totals = build(begin, end, partner);
        EXPECT_EQ(statement->rowCount(), 0) << partner.toStdString();
        EXPECT_TRUE(totals.je.isZero() && totals.paid.isZero() && totals.open.isZero());
    }
}

TEST_F(SettlementStatement, AFailedRetrievalEmptiesTheStatementAndGivesNoTotals)
{
    build(QDate(2024, 3, 1), QDate(2024, 3, 5), QStringLiteral("乙'厂"));
    ASSERT_GT(statement->rowCount(), 0);
    exec(QStringLiteral("ALTER TABLE xjdj RENAME COLUMN wb2 TO wb2_gone"));
    const reports::SettlementTotals totals = build(QDate(2024, 3, 1), QDate(2024, 3, 5), QStringLiteral("乙'厂"));
    EXPECT_TRUE(totals.failure.failed());
    EXPECT_EQ(statement->rowCount(), 0);
    EXPECT_TRUE(totals.je.isZero());
}

} // namespace
