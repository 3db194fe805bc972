// The bank funds report: per account the opening, the range's receipts and payments, the
// closing.
#include "balance_book.h"

#include "common/balances/bank_funds.h"

#include <gtest/gtest.h>

namespace {

// qcje bqsk bqfk qmje of each row, accounts joined by "; ".
std::string funds(const common::BankFundsRun& run)
{
    // Trimmed amounts keep the expected texts short: 160.50 reads "160.5". A run without rows
    // gives an empty string.
    QStringList rows;
    for (const common::AccountFunds& row : run.rows)
        rows << QStringList{row.zhmc,
                            QString::fromStdString(row.qcje.toTrimmedString()),
                            QString::fromStdString(row.bqsk.toTrimmedString()),
                            QString::fromStdString(row.bqfk.toTrimmedString()),
                            QString::fromStdString(row.qmje.toTrimmedString())}
                    .join(QLatin1Char(' '));
    return rows.join(QStringLiteral("; ")).toStdString();
}

// The cash rows lie on and around the bounds of February 2024, so a bound that is off by one day
// changes an expected sum.
class BankFunds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two opening rows for one account: the report has to add them up to 150.5.
        ASSERT_TRUE((*book).execute(u"INSERT INTO qcyhzh (zh, je) VALUES ('A1', 100), ('A1', 50.5)").ok());
        // The day before the range, so its 10 belongs to February's opening.
        book.cash(QStringLiteral("S1"), QStringLiteral("2024-01-31"), QStringLiteral("零售"), QStringLiteral("10"), QString(), QStringLiteral("A1"));
        // On the first day of the range, and F1 below on the last; both must count.
        book.cash(QStringLiteral("S2"), QStringLiteral("2024-02-01"), QStringLiteral("零售"), QStringLiteral("20"), QString(), QStringLiteral("A1"));
        book.cash(QStringLiteral("F1"), QStringLiteral("2024-02-29"), QStringLiteral("零售"), QString(), QStringLiteral("5"), QStringLiteral("A1"));
        // The day after the range: its 7 must not reach February's closing.
        book.cash(QStringLiteral("F2"), QStringLiteral("2024-03-01"), QStringLiteral("零售"), QString(), QStringLiteral("7"), QStringLiteral("A1"));
        // A refund row counts like any other cash row of the account.
        book.cash(QStringLiteral("THXSK1"), QStringLiteral("2024-02-10"), QStringLiteral("零售"), QString(), QStringLiteral("1"), QStringLiteral("A1"));
        // This account is not among those asked for, so its 99 must show up in no row.
        book.cash(QStringLiteral("X1"), QStringLiteral("2024-02-10"), QStringLiteral("零售"), QStringLiteral("99"), QString(), QStringLiteral("NONE"));
    }

    // GoogleTest makes a new fixture object for each test, so each one starts with its own book.
    BalanceBook book;
    // A0 has no rows at all and must still be reported, with zeros.
    const QStringList accounts{QStringLiteral("A0"), QStringLiteral("A1")};
};

TEST_F(BankFunds, TheRangeIncludesBothDaysAndTheOpeningAllBefore)
{
    // For A1 the opening is 100 + 50.5 + 10 = 160.5, the receipts are 20 and the payments 5 + 1 =
    // 6, which leaves 174.5.
    EXPECT_EQ(funds(common::computeBankFunds(*book, accounts, QDate(2024, 2, 1), QDate(2024, 2, 29))),
              "A0 0 0 0 0; A1 160.5 20 6 174.5");
}

// A payment stamped in the evening of the last day is paid within the range, not after it.
TEST_F(BankFunds, ARowStampedWithATimeOnTheLastDayCountsInTheRange)
{
    // Compared as text, '2024-02-29 18:30:00' sorts after '2024-02-29', so a plain "up to the last
    // day" comparison would miss this row. With it the payments are 6 + 2 = 8.
    ASSERT_TRUE((*book).execute(u"INSERT INTO xjdj (xjdjhm, rq, orderno, fkje, zh)"
                                u" VALUES ('F3', '2024-02-29 18:30:00', '零售', 2, 'A1')").ok());
    EXPECT_EQ(funds(common::computeBankFunds(*book, accounts, QDate(2024, 2, 1), QDate(2024, 2, 29))),
              "A0 0 0 0 0; A1 160.5 20 8 172.5");
}

TEST_F(BankFunds, AStartAfterTheEndLeavesTheClosingAtTheOpening)
{
    // The opening takes all before 1 March: 150.5 + 10 + 20 - 5 - 1 = 174.5. F2 falls on the start
    // day itself, so it is not in the opening, and it lies after the end, so it is not in the
    // range either.
    EXPECT_EQ(funds(common::computeBankFunds(*book, accounts, QDate(2024, 3, 1), QDate(2024, 2, 29))),
              "A0 0 0 0 0; A1 174.5 0 0 174.5");
}

TEST_F(BankFunds, TheAccountsAreThoseOfTheAccountTableByCode)
{
    // Inserted in reverse order, so the expected B1, B2 shows that the reading sorts. A1 has cash
    // rows but no row in this table and is not listed.
    ASSERT_TRUE((*book).execute(u"INSERT INTO yhzh (zh, zhmc) VALUES ('B2', '乙'), ('B1', '甲')").ok());
    QStringList read;
    EXPECT_FALSE(common::readAccounts(*book, read).failed());
    EXPECT_EQ(read, (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
}

TEST_F(BankFunds, AFailedSumGivesNoRow)
{
    // Without this table the opening balances cannot be summed.
    ASSERT_TRUE((*book).executeScript(u"DROP TABLE qcyhzh").ok());
    const common::BankFundsRun run = common::computeBankFunds(*book, accounts, QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_TRUE(run.failure.failed());
    // Not even A0 or a partly computed row may remain beside the failure.
    EXPECT_TRUE(run.rows.isEmpty());
}

} // namespace
