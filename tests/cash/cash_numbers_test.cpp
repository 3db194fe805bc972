// The cash numbers of the four kinds: prefix, date and a sequence counted among the day's
// cash rows of the prefix, over every kind, stepping past numbers already taken.
#include "cash/shape/cash_member.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "db/sqlca.h"

namespace {

using documents::cash::cashMemberOf;

class CashNumbers : public test::MasterDataFixture {
protected:
    // `count` rows of `kind` numbered prefix + date + 001… on `date`.
    static void store(const QString& prefix, const QString& date, int count, int kind, int first = 1)
    {
        QStringList rows;
        for (int i = first; i < first + count; ++i)
            rows.append(QStringLiteral("('%1%2%3', '%4', %5)")
                            .arg(prefix, QString(date).remove(u'-'))
                            .arg(i, 3, 10, QLatin1Char('0'))
                            .arg(date)
                            .arg(kind));
        if (!rows.isEmpty())
            exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ") + rows.join(u','));
    }

    static QString number(const char* className, const QDate& date)
    {
        const documents::NumberProposal proposal =
            documents::proposeNumber(rt::sqlca(), cashMemberOf(QString::fromLatin1(className))->numbers(), date);
        EXPECT_FALSE(proposal.failed) << proposal.errorText.toStdString();
        return proposal.number;
    }
};

TEST_F(CashNumbers, TheSequenceCountsTheDaysRowsOfThePrefix)
{
    const QDate day(2014, 4, 11);
    struct Case {
        int stored;
        const char* expected;
    };
    for (const Case& c : {Case{0, "SK20140411001"}, Case{3, "SK20140411004"}, Case{9, "SK20140411010"},
                          Case{99, "SK20140411100"}, Case{999, "SK201404111000"}}) {
        exec(QStringLiteral("DELETE FROM xjdj"));
        store(QStringLiteral("SK"), QStringLiteral("2014-04-11"), c.stored, 2);
        // Refunds and other dates are not counted.
        exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ('THXSK20140411001', '2014-04-11', 2),"
                            " ('SK20140410001', '2014-04-10', 2)"));
        EXPECT_EQ(number("w_addskd", day), QString::fromLatin1(c.expected)) << c.stored;
    }
}

TEST_F(CashNumbers, EachKindHasItsPrefixAndStepsPastTakenNumbers)
{
    EXPECT_EQ(number("w_addfkd", QDate(2031, 7, 5)), "JFK20310705001");
    store(QStringLiteral("JFK"), QStringLiteral("2031-07-05"), 1, 1);
    EXPECT_EQ(number("w_addfkd", QDate(2031, 7, 5)), "JFK20310705002");

    store(QStringLiteral("FY"), QStringLiteral("2014-04-11"), 5, 3);
    EXPECT_EQ(number("w_addfkd_qtfy", QDate(2014, 4, 11)), "FY20140411006");
    // 006 held by a row stored under another date.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ('FY20140411006', '2014-04-12', 3)"));
    EXPECT_EQ(number("w_addfkd_qtfy", QDate(2014, 4, 11)), "FY20140411007");

    // Other income shares SK with the customer receipts: 002 counted, 003 held by a receipt.
    store(QStringLiteral("SK"), QStringLiteral("2014-04-11"), 1, 2);
    store(QStringLiteral("SK"), QStringLiteral("2014-04-11"), 1, 4, 3);
    EXPECT_EQ(number("w_addskd_qtfy", QDate(2014, 4, 11)), "SK20140411004");
}

} // namespace
