// The balance reports over a small book: one partner per case, the period February 2024.
#include "balance_book.h"

#include "common/balances/partner_balances.h"

#include <gtest/gtest.h>

namespace {

using common::BalanceReport;
using common::BalanceRow;

const QDate kBegin(2024, 2, 1);
const QDate kEnd(2024, 2, 29);

QString column(const std::optional<rt::Decimal>& value)
{
    return value ? QString::fromStdString(value->toTrimmedString()) : QStringLiteral("-");
}

// csje qcje byje ljfk byje1 ljqtfk, a dash for a null column.
QString figures(const BalanceRow& row)
{
    return QStringList{column(row.csje), column(row.qcje), column(row.byje), column(row.ljfk), column(row.byje1),
                       column(row.ljqtfk)}
        .join(QLatin1Char(' '));
}

class PartnerBalances : public ::testing::Test {
protected:
    const BalanceRow* rowOf(const common::BalanceRun& run, const QString& orderno)
    {
        for (const BalanceRow& row : run.rows)
            if (row.orderno == orderno)
                return &row;
        return nullptr;
    }

    std::string figuresOf(BalanceReport report, const QString& orderno, const QDate& begin = kBegin)
    {
        const common::BalanceRun run = common::computeBalances(*book, report, begin, kEnd);
        EXPECT_TRUE(run.complete()) << run.failure.sqlErrText.toStdString();
        const BalanceRow* row = rowOf(run, orderno);
        if (!row)
            return "not listed";
        return (figures(*row) + (common::balanceRowShown(report, *row) ? QString() : QStringLiteral(" hidden")))
            .toStdString();
    }

    BalanceBook book;
};

TEST_F(PartnerBalances, TheReceivablesOfOneCustomerPerCase)
{
    book.partner(QStringLiteral("C1"), QStringLiteral("甲"), QStringLiteral("客户"));
    book.line(QStringLiteral("2024-01-10"), QStringLiteral("C1"), 2, QStringLiteral("300"), QString());
    book.cash(QStringLiteral("SK1"), QStringLiteral("2024-01-15"), QStringLiteral("C1"), QStringLiteral("100"), QString());
    book.line(QStringLiteral("2024-02-01"), QStringLiteral("C1"), 2, QStringLiteral("1000"), QString());
    book.line(QStringLiteral("2024-02-10"), QStringLiteral("C1"), 41, QStringLiteral("200"), QString());
    book.cash(QStringLiteral("SK2"), QStringLiteral("2024-02-29"), QStringLiteral("C1"), QStringLiteral("300"), QString());
    // Counted nowhere: a quotation, transfers, a refund, a row after the period.
    book.line(QStringLiteral("2024-02-05"), QStringLiteral("C1"), 20, QStringLiteral("999"), QString());
    book.line(QStringLiteral("2024-02-05"), QStringLiteral("C1"), 3, QStringLiteral("999"), QString());
    book.cash(QStringLiteral("THXSK1"), QStringLiteral("2024-02-10"), QStringLiteral("C1"), QString(), QStringLiteral("200"));
    book.line(QStringLiteral("2024-03-01"), QStringLiteral("C1"), 2, QStringLiteral("999"), QString());
    book.partner(QStringLiteral("C2"), QStringLiteral("乙"), QStringLiteral("客户"));

    // csje qcje byje ljfk byje1 ljqtfk
    EXPECT_EQ(figuresOf(BalanceReport::Receivables, QStringLiteral("C1")), "200 200 - 1000 700 300");
    EXPECT_EQ(figuresOf(BalanceReport::Receivables, QStringLiteral("C2")), "0 0 - 0 0 0 hidden");
    // A start after the end: no period sums, the opening equals the closing.
    EXPECT_EQ(figuresOf(BalanceReport::Receivables, QStringLiteral("C1"), QDate(2024, 3, 1)), "0 700 - 0 700 0");
    EXPECT_EQ(figuresOf(BalanceReport::Payables, QStringLiteral("C1")), "not listed");
}

TEST_F(PartnerBalances, WhoIsListedInWhichReport)
{
    book.partner(QStringLiteral("B1"), QStringLiteral("两者"), QStringLiteral("客户|供应"));
        book.partner(QStringLiteral("S1"), QStringLiteral("供"), QStringLiteral("供应商"));
    book.partner(QStringLiteral("O1"), QStringLiteral("其他"), QString());
    const auto listed = [&](BalanceReport report) {
        QStringList codes;
        for (const BalanceRow& row : common::computeBalances(*book, report, kBegin, kEnd).rows)
            codes << row.orderno;
        return codes.join(QLatin1Char(','));
    };
    // The seeded walk-in customer "零售" is listed like any other; "zzsys" never.
    EXPECT_EQ(listed(BalanceReport::Receivables), QStringLiteral("B1,零售"));
    EXPECT_EQ(listed(BalanceReport::Payables), QStringLiteral("B1,S1"));
    EXPECT_EQ(listed(BalanceReport::Combined), QStringLiteral("B1,S1,O1,零售"));
}

TEST_F(PartnerBalances, ThePayablesOfASupplier)
{
    book.partner(QStringLiteral("S1"), QStringLiteral("供"), QStringLiteral("供应商"));
    book.opening(QStringLiteral("S1"), QString(), QStringLiteral("200"));
    book.line(QStringLiteral("2024-02-03"), QStringLiteral("S1"), 1, QString(), QStringLiteral("80"));
    book.line(QStringLiteral("2024-02-04"), QStringLiteral("S1"), 42, QString(), QStringLiteral("10"));
    book.cash(QStringLiteral("FK1"), QStringLiteral("2024-02-05"), QStringLiteral("S1"), QString(), QStringLiteral("50"));
    book.cash(QStringLiteral("THJHK1"), QStringLiteral("2024-02-06"), QStringLiteral("S1"), QStringLiteral("10"), QString());
    // Opening 200 + 80 − 10 − 50 = 220 closing; 220 + 50 + 10 − 80 = 200 opening.
    EXPECT_EQ(figuresOf(BalanceReport::Payables, QStringLiteral("S1")), "10 200 - 80 220 50");
}

// The net position, receivable less payable: the combined report and the one of w_yfkbb
// differ only where the balance changed side in the period.
TEST_F(PartnerBalances, TheNetPositionPlacedByItsSigns)
{
    struct Case {
        const char* code;
        const char* je;       // opening receivable
        const char* yfje;     // opening payable
        const char* ysje;     // a sale in the period
        const char* yfjeLine; // a purchase in the period
        const char* skje;     // money received in the period
        const char* fkje;     // money paid in the period
        const char* combined; // csje qcje byje ljfk byje1 ljqtfk
        const char* net;
    };
    const Case cases[] = {
        {"N1", "100", "", "50", "", "30", "", "- 100 - 0 120 20", "- 100 - - 120 20"},
        {"N2", "", "200", "", "80", "", "50", "200 - 230 30 - -", "200 - 230 30 - -"},
        // Opening 100, a receipt of 60: the balance stays a receivable, the movement is negative.
        {"N3", "100", "", "", "", "60", "", "- 100 - 60 40 -", "- - - 60 40 -"},
        // Opening payable 100, a sale of 30: still a payable of 70, the movement positive.
        {"N4", "", "100", "30", "", "", "", "100 - 70 0 - 30", "- - 70 - - 30"},
        // Opening payable 50, a sale of 80: both end positive, the opening a negative receivable.
        {"N7", "", "50", "80", "", "", "", "- -50 - 0 30 80", "- -50 - - 30 80"},
        // Opening 20, a payment-side movement of 30: a payable of 10 at the end.
        {"N5", "20", "", "", "30", "", "", "-20 - 10 30 - -", "-20 - 10 30 - -"},
        {"N6", "", "", "", "", "", "", "- 0 - 0 0 0 hidden", "- 0 - - 0 0 hidden"},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        book.partner(code, code, QStringLiteral("客户"));
        if (*c.je || *c.yfje)
            book.opening(code, QString::fromLatin1(c.je), QString::fromLatin1(c.yfje));
        if (*c.ysje || *c.yfjeLine)
            book.line(QStringLiteral("2024-02-10"), code, 2, QString::fromLatin1(c.ysje), QString::fromLatin1(c.yfjeLine));
        if (*c.skje || *c.fkje)
            book.cash(code + QStringLiteral("X"), QStringLiteral("2024-02-11"), code, QString::fromLatin1(c.skje),
                      QString::fromLatin1(c.fkje));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(figuresOf(BalanceReport::Combined, QString::fromLatin1(c.code)), c.combined);
        EXPECT_EQ(figuresOf(BalanceReport::Net, QString::fromLatin1(c.code)), c.net);
    }
}

TEST_F(PartnerBalances, AFailedSumStopsTheRunWithNoRow)
{
    book.partner(QStringLiteral("C1"), QStringLiteral("甲"), QStringLiteral("客户"));
    ASSERT_TRUE((*book).executeScript(u"DROP TABLE qcysk").ok());
    const common::BalanceRun run = common::computeBalances(*book, BalanceReport::Receivables, kBegin, kEnd);
    EXPECT_TRUE(run.failure.failed());
    EXPECT_FALSE(run.complete());
    EXPECT_TRUE(run.rows.isEmpty());
}

TEST_F(PartnerBalances, ProgressRunsFromOneToTheCountAndCanEndTheRun)
{
    for (const char* code : {"A", "B", "C"})
        book.partner(QString::fromLatin1(code), QString::fromLatin1(code), QStringLiteral("客户"));
    QList<int> told;
    const common::BalanceRun whole = common::computeBalances(
        *book, BalanceReport::Receivables, kBegin, kEnd, [&](int i, int n) { told << i << n; return true; });
    EXPECT_EQ(told, (QList<int>{1, 4, 2, 4, 3, 4, 4, 4}));  // with the walk-in customer
    EXPECT_EQ(whole.rows.size(), 4);
    const common::BalanceRun ended = common::computeBalances(
        *book, BalanceReport::Receivables, kBegin, kEnd, [](int i, int) { return i < 2; });
    EXPECT_TRUE(ended.stopped);
    EXPECT_TRUE(ended.rows.isEmpty());
}

} // namespace
