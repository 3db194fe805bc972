// A partner's opening and closing balance of a statement, and how the labels tell them.
#include "balance_book.h"

#include "common/balances/statement_balances.h"

#include <gtest/gtest.h>

namespace {

// Both tests ask for February 2024, a leap year, so the period ends on the 29th; each test gets
// its own fixture and book.
class StatementBalances : public ::testing::Test {
protected:
    std::string balances(const QString& orderno)
    {
        const common::StatementBalances b =
            common::statementBalances(*book, orderno, QDate(2024, 2, 1), QDate(2024, 2, 29));
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_FALSE(b.failure.failed());
        return (common::balanceLabel(b.opening, QStringLiteral("期初"))
                + common::balanceAmount(b.opening, QStringLiteral("########.00")) + QLatin1Char(' ')
                + common::balanceLabel(b.closing, QStringLiteral("期末"))
                + common::balanceAmount(b.closing, QStringLiteral("#####.00")))
            .toStdString();
    }

    BalanceBook book;
};

TEST_F(StatementBalances, OnePartnerPerCase)
{
    // −3.5 before the period, 8 at its end: a sale on the first day, a refund that moves nothing.
    book.partner(QStringLiteral("C1"), QStringLiteral("甲"), QStringLiteral("客户"));
    book.opening(QStringLiteral("C1"), QStringLiteral("10"), QStringLiteral("13.5"));
    // Dated on the period's first day, it counts towards the closing balance and not the opening:
    // -3.5 + 11.5 = 8.
    book.line(QStringLiteral("2024-02-01"), QStringLiteral("C1"), 2, QStringLiteral("11.5"), QString());
    book.cash(QStringLiteral("THXSK1"), QStringLiteral("2024-02-02"), QStringLiteral("C1"), QString(), QStringLiteral("4"));
    // Kind 20 changes no balance, so its 100 is missing from the closing 8; the line of 1 March
    // falls after the period.
    book.line(QStringLiteral("2024-02-05"), QStringLiteral("C1"), 20, QStringLiteral("100"), QString());
    book.line(QStringLiteral("2024-03-01"), QStringLiteral("C1"), 2, QStringLiteral("100"), QString());
    // The label carries the sign: -3.5 reads 应付款 with 3.50, a positive balance reads 应收款.
    EXPECT_EQ(balances(QStringLiteral("C1")), "期初应付款:3.50 期末应收款:8.00");

    // 5 before, settled exactly on the last day.
    book.partner(QStringLiteral("C2"), QStringLiteral("乙"), QStringLiteral("客户"));
    book.line(QStringLiteral("2024-01-31"), QStringLiteral("C2"), 2, QStringLiteral("5"), QString());
    book.cash(QStringLiteral("SK1"), QStringLiteral("2024-02-29"), QStringLiteral("C2"), QStringLiteral("5"), QString());
    // 5 - 5 = 0 takes the neutral label 金额, and the # places print no digit for zero, leaving
    // ".00".
    EXPECT_EQ(balances(QStringLiteral("C2")), "期初应收款:5.00 期末金额:.00");

    // A repair line (kind 30) in the period moves the closing balance.
    book.partner(QStringLiteral("C3"), QStringLiteral("丙"), QStringLiteral("客户"));
    book.line(QStringLiteral("2024-02-10"), QStringLiteral("C3"), 30, QStringLiteral("60"), QString());
    EXPECT_EQ(balances(QStringLiteral("C3")), "期初金额:.00 期末应收款:60.00");

    // An empty partner code gives two zeros without a failure, although the book now holds three
    // partners' entries.
    EXPECT_EQ(balances(QString()), "期初金额:.00 期末金额:.00");
}

TEST_F(StatementBalances, AFailedSumIsToldAndGivesNoFigure)
{
    // With 10 on record, the zero opening expected below cannot come from an empty book.
    book.opening(QStringLiteral("零售"), QStringLiteral("10"), QString());
    ASSERT_TRUE((*book).executeScript(u"DROP VIEW v_ywdj").ok());
    const common::StatementBalances b =
        common::statementBalances(*book, QStringLiteral("零售"), QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_TRUE(b.failure.failed());
    EXPECT_TRUE(b.opening.isZero());
}

} // namespace
