/*
 * Builds the rows and figures of settlement statements from a work list of cash rows joined to
 * their documents. Both builders empty the statement, retrieve the work list, and pass its rows in
 * order to appendRow, which blanks repeated document columns by comparing with the number it was
 * last given. The period statement then takes its totals from a separate sum over the documents,
 * while the single-payment statement gathers partner and dates from the rows themselves. Errors
 * travel back in the result's failure field, and telling the operator is left to the windows.
 */
#include "settlement_statement.h"

#include "db/transaction.h"
#include "list/store/list_store.h"
#include "value/value.h"

#include <optional>

namespace reports {

namespace {

QString documentOf(const rt::Value& number)
{
    return number.isNull() ? QString() : number.toString();
}

// Appends the statement row of work row `row`: the document's columns only when its number
// differs from the previous row's, then the cash row's date and amount.
int appendRow(const rt::list::ListStore& work, int row, rt::list::ListStore& statement, const rt::Value& amount,
              std::optional<QString>& previous)
{
    const int added = statement.insertRow(0);
    const QString number = documentOf(work.item(row, u"ywdj_djhm"));
    // An unset previous differs even from an empty number, so a first row without a document still
    // gets its columns written. Only neighbours are compared: numbers A, A, B, A fill the columns
    // on rows 1, 3 and 4, so the work list must keep a document's rows together.
    if (number != previous) {
        // The statement's own columns take values read from stored columns of the same types.
        (void)statement.setItem(added, u"djhm", work.item(row, u"ywdj_djhm"));
        (void)statement.setItem(added, u"rq", work.item(row, u"ywdj_rq"));
        (void)statement.setItem(added, u"zje", work.item(row, u"ywdj_je"));
        (void)statement.setItem(added, u"yfje", work.item(row, u"yfk"));
        (void)statement.setItem(added, u"wfje", work.item(row, u"ywdj_yk"));
    }
    (void)statement.setItem(added, u"fkrq", work.item(row, u"xjdj_rq"));
    (void)statement.setItem(added, u"bcfk", amount);
    previous = number;
    return added;
}

} // namespace

SettlementTotals buildSettlementStatement(rt::Transaction& transaction, rt::list::ListStore& work,
                                          rt::list::ListStore& statement, const SettlementSide& side,
                                          const QDate& begin, const QDate& end, const QString& partner)
{
    SettlementTotals totals;
    statement.reset();
    const long long found = work.retrieve({rt::Value(QDateTime(begin, QTime(0, 0))), rt::Value(QDateTime(end, QTime(23, 59, 59))), rt::Value(partner)});
    if (found < 0) {
        totals.failure = rt::SqlStatus::error(work.lastDbError().sqlDbCode, work.lastDbError().sqlErrText);
        return totals;
    }
    const QString amount = QString::fromLatin1(side.amount);
    std::optional<QString> previous;
    for (long long i = 1; i <= found; ++i) {
        const int row = static_cast<int>(i);
        const rt::Value paid = work.item(row, amount);
        // Skipped before appendRow, so previous stays untouched: for a document with amounts 0, 50
        // and 30, the row of 50 becomes its first and carries the document's columns.
        if (paid.isNull() || paid.toDecimal().isZero())
            continue;
        const int added = appendRow(work, row, statement, paid, previous);
        // The statement's own columns take values read from stored columns of the same types.
        (void)statement.setItem(added, u"fkfs", work.item(row, u"wb2"));
    }

    rt::Value je;
    rt::Value yk;
    // The last day counts whole: a row stamped with a time of day on it still counts.
    const rt::SqlStatus summed = transaction.selectInto(
        u"SELECT sum(ywdj.je), sum(ywdj.yk) FROM ywdj JOIN yhda ON ywdj.orderno = yhda.orderno"
        u" WHERE ywdj.lx = :lx AND ywdj.rq >= :begin AND ywdj.rq < :after AND yhda.unit = :unit",
        {{QStringLiteral("lx"), rt::Value(side.documentKind)},
         {QStringLiteral("begin"), rt::Value(begin)},
         {QStringLiteral("after"), rt::Value(end.addDays(1))},
         {QStringLiteral("unit"), rt::Value(partner)}},
        {&je, &yk});
    // The statement's rows are already built at this point, so a caller that sees this failure has
    // to clear them itself, as SettlementWindow::retrieve does.
    if (summed.failed()) {
        totals.failure = summed;
        return totals;
    }
    // SQL gives a null sum when no document matches, which counts as zero here.
    totals.je = je.isNull() ? rt::Decimal() : je.toDecimal();
    totals.open = yk.isNull() ? rt::Decimal() : yk.toDecimal();
    // Derived from the documents, not added up from the cash rows above: a total of 1000 with 300
    // open gives 700 settled.
    totals.paid = totals.je - totals.open;
    return totals;
}

PaymentStatement buildPaymentStatement(rt::list::ListStore& work, rt::list::ListStore& statement,
                                       const QString& number)
{
    PaymentStatement built;
    statement.reset();
    const long long found = work.retrieve({rt::Value(number)});
    if (found < 0) {
        built.failure = rt::SqlStatus::error(work.lastDbError().sqlDbCode, work.lastDbError().sqlErrText);
        return built;
    }
    std::optional<QString> previous;
    for (long long i = 1; i <= found; ++i) {
        const int row = static_cast<int>(i);
        appendRow(work, row, statement, work.item(row, u"xjdj_fkje"), previous);
        const rt::Value unit = work.item(row, u"yhda_unit");
        // The first row with a non-empty unit names the partner; later rows don't replace it.
        if (built.partner.isEmpty() && !unit.isNull())
            built.partner = unit.toString();
        const rt::Value paidOn = work.item(row, u"xjdj_rq");
        // A row without a date stays in the statement and merely takes no part in the date range.
        if (paidOn.isNull())
            continue;
        const QDate day = paidOn.toDateTime().date();
        // An invalid date means none seen yet, so the first dated row sets both ends. Days 5, 3
        // and 9 leave begin at 3 and end at 9.
        if (!built.begin.isValid() || day < built.begin)
            built.begin = day;
        if (!built.end.isValid() || day > built.end)
            built.end = day;
    }
    return built;
}

} // namespace reports
