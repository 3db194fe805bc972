/*
 * Builds the balance rows of four partner reports from sums taken for one partner at a time.
 * computeBalances reads the partner list first, then points a shared PartnerSums at each partner
 * and fills the row through oneSide or netPosition, depending on the report. Openings are not
 * summed directly but worked back from the closing balance and the period's movement. The filter
 * text and balanceRowShown express one rule about which rows to show and have to change together.
 */
#include "partner_balances.h"

#include "partner_sums.h"

#include "db/transaction.h"
#include "value/value.h"

namespace common {
namespace {

struct Partner {
    QString orderno;
    QString unit;
};

QString partnerListSql(BalanceReport report)
{
    QString natures;
    if (report == BalanceReport::Receivables)
        natures = QStringLiteral(" AND khxz IN ('客户', '客户|供应')");
    else if (report == BalanceReport::Payables)
        natures = QStringLiteral(" AND khxz IN ('供应商', '客户|供应')");
    // Combined and Net add no condition on khxz, so they list partners of any nature. A partner
    // that is both customer and supplier appears under Receivables and under Payables. The code
    // breaks ties between equal names, which keeps the order stable.
    return QStringLiteral("SELECT orderno, unit FROM yhda WHERE orderno <> 'zzsys'") + natures
           + QStringLiteral(" ORDER BY unit, orderno");
}

rt::SqlStatus readPartners(rt::Transaction& transaction, BalanceReport report, QList<Partner>& partners)
{
    rt::SqlCursor cursor = transaction.query(partnerListSql(report));
    while (cursor.next())
        partners.append({cursor.value(0).toString(), cursor.value(1).toString()});
    return cursor.status();
}

// An empty operand makes the result empty, as null does in SQL arithmetic.
std::optional<rt::Decimal> difference(const std::optional<rt::Decimal>& a, const std::optional<rt::Decimal>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

// Receivables or payables: the period's business, returns and money, the closing balance
// and the opening derived back from them.
void oneSide(PartnerSums& sums, bool payable, const QDate& begin, const QDate& end, BalanceRow& row)
{
    const int returnKind = payable ? 42 : 41;
    // Returns are left out of the period's business because they get a column of their own. The
    // closing sum further down keeps them in, so they still lower the balance.
    const QString leftOut = QStringLiteral("20, 3, 4, %1").arg(returnKind);
    const int side = payable ? 1 : 0;
    const rt::Decimal opening = sums.opening()[side];
    const rt::Decimal business = sums.lines(begin, end, leftOut)[side];
    const rt::Decimal returns = sums.linesOfKind(begin, end, returnKind, payable).abs();
    const rt::Decimal money = sums.cash(begin, end)[side];
    // The null first date removes the lower bound, so this sum takes in everything up to the end
    // day.
    const rt::Decimal closingLines = sums.lines(QDate(), end, QStringLiteral("20, 3, 4"))[side];
    const rt::Decimal closingMoney = sums.cash(QDate(), end)[side];
    row.ljqtfk = money;
    row.ljfk = business;
    row.csje = returns;
    row.byje1 = opening + closingLines - closingMoney;
    // Runs the period backwards: with an opening of 100, business of 50, returns of -10 and money
    // of 30, the closing is 110, and 110 + 30 + 10 - 50 gives 100 again.
    row.qcje = *row.byje1 + money + returns - business;
}

// The net position: receivable less payable, the period's movement D and the closing B,
// each placed in the receivable or the payable column by its sign.
void netPosition(PartnerSums& sums, BalanceReport report, const QDate& begin, const QDate& end, BalanceRow& row)
{
    const auto opening = sums.opening();
    const auto business = sums.lines(begin, end, QStringLiteral("20, 3, 4"));
    const auto money = sums.cash(begin, end);
    const auto closingLines = sums.lines(QDate(), end, QStringLiteral("20, 3, 4"));
    const auto closingMoney = sums.cash(QDate(), end);
    // Returns are not split off here, so they count within the business.
    const rt::Decimal d = (business[0] - business[1]) - (money[0] - money[1]);
    const rt::Decimal b = opening[0] - opening[1] + closingLines[0] - closingLines[1] - closingMoney[0] + closingMoney[1];

    if (report == BalanceReport::Combined)
        row.ljfk = rt::Decimal();  // the combined layout starts it at 0
    // A falling net position goes to ljfk as a positive amount, and a rising or unchanged one to
    // ljqtfk. In the Combined report ljfk is then 0 instead of null.
    if (d.sign() < 0)
        row.ljfk = d.abs();
    else
        row.ljqtfk = d;
    if (b.sign() < 0)
        row.byje = b.abs();
    else
        row.byje1 = b;

    // Zero counts with the positive side, so a closing of 0 after a negative movement is a change
    // of side.
    const bool sameSide = (b.sign() < 0) == (d.sign() < 0);
    if (sameSide || report == BalanceReport::Net) {
        // The column pair of the other side holds a null, so one of the two differences comes out
        // empty. B = -80 with D = -30 gives csje = 80 - 30 = 50 and leaves qcje null.
        row.csje = sameSide ? difference(row.byje, row.ljfk) : std::nullopt;
        row.qcje = sameSide ? difference(row.byje1, row.ljqtfk) : std::nullopt;
        return;
    }
    // The balance changed side in the period: the opening B − D is shown on its own side.
    const rt::Decimal b0 = b - d;
    // With B = 20 and D = -30 the opening is 50 and goes to qcje; with B = -20 and D = 30 it is
    // -50 and goes to csje as 50.
    if (b0.sign() < 0)
        row.csje = b0.abs();
    else
        row.qcje = b0;
}

bool notZero(const std::optional<rt::Decimal>& column)
{
    return column && !column->isZero();
}

} // namespace

BalanceRun computeBalances(rt::Transaction& transaction, BalanceReport report, const QDate& begin,
                           const QDate& end, const BalanceProgress& progress)
{
    BalanceRun run;
    QList<Partner> partners;
    run.failure = readPartners(transaction, report, partners);
    if (run.failure.failed())
        return run;
    run.failure = {};
    PartnerSums sums(transaction);
    for (int i = 0; i < partners.size(); ++i) {
        // A stop is honoured between partners, before the next one's statements run, and discards
        // the rows built so far.
        if (progress && !progress(i + 1, int(partners.size()))) {
            run.stopped = true;
            run.rows.clear();
            return run;
        }
        BalanceRow row;
        row.gysmc = partners[i].unit;
        row.orderno = partners[i].orderno;
        sums.setPartner(row.orderno);
        if (report == BalanceReport::Receivables || report == BalanceReport::Payables)
            oneSide(sums, report == BalanceReport::Payables, begin, end, row);
        else
            netPosition(sums, report, begin, end, row);
        // RowSums keeps the first failure, so one test after all of the partner's sums is enough.
        if (sums.failed()) {
            run.failure = sums.failure();
            run.rows.clear();
            return run;
        }
        run.rows.append(row);
    }
    return run;
}

rt::SqlStatus readPartnerNames(rt::Transaction& transaction, BalanceReport report, QStringList& names)
{
    QList<Partner> partners;
    const rt::SqlStatus status = readPartners(transaction, report, partners);
    // Partners sharing a name give repeated entries, and names read before a failure are still
    // added.
    for (const Partner& partner : partners)
        names << partner.unit;
    return status;
}

QString balanceFilter(BalanceReport report)
{
    if (report == BalanceReport::Receivables || report == BalanceReport::Payables)
        return QStringLiteral("byje<>0 or byje1<>0 or qcje<>0 or ljfk<>0 or ljqtfk<>0 or csje<>0");
    // The net reports look at the closing balance alone: a partner with movement in the period but
    // a closing of 0 is hidden.
    return QStringLiteral("byje<>0 or byje1<>0");
}

bool balanceRowShown(BalanceReport report, const BalanceRow& row)
{
    if (notZero(row.byje) || notZero(row.byje1))
        return true;
    if (report == BalanceReport::Receivables || report == BalanceReport::Payables)
        return notZero(row.qcje) || notZero(row.ljfk) || notZero(row.ljqtfk) || notZero(row.csje);
    return false;
}

} // namespace common
