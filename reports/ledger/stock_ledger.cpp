/*
 * Turns the document lines of a period into ledger rows and works out each product's stock after
 * every row. insertRows must run first: it fills and sorts the ledger, and computeBalances then
 * walks it in that order from an opening quantity read from the database. The LedgerKinds decide
 * which side a line falls on, so both calls need the same set.
 */
#include "stock_ledger.h"

#include "db/failure_cause.h"
#include "db/sql_params.h"
#include "db/transaction.h"
#include "list/store/list_store.h"
#include "value/decimal.h"
#include "value/value.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace reports::ledger {

namespace {

QString kindList(const QList<int>& kinds)
{
    QStringList numbers;
    for (int kind : kinds)
        numbers << QString::number(kind);
    return numbers.join(u", ");
}

// A null amount counts as 0, so a row with no receipt or issue leaves the sum as it is.
rt::Decimal decimalOf(const rt::Value& value)
{
    return value.isNull() ? rt::Decimal() : value.toDecimal();
}

// The opening stock plus the receipts less the issues before the period, of one product.
std::optional<rt::Decimal> openingOf(rt::Transaction& transaction, const QString& product, const LedgerKinds& kinds,
                                     const OpeningScope& scope, QString* error)
{
    const bool byWarehouse = !scope.warehousePattern.isEmpty();
    const QString sql = openingStatement(kinds, byWarehouse);
    rt::SqlParams params;
    params.set(QStringLiteral("spdm"), rt::Value(product));
    // Without a valid start no line lies before it.
    params.set(QStringLiteral("begin"), rt::Value(scope.begin.isValid() ? scope.begin.toString(Qt::ISODate) : QString()));
    if (byWarehouse)
        params.set(QStringLiteral("ckmc"), rt::Value(scope.warehousePattern));
    rt::Value opening, receipts, issues;
    const rt::SqlStatus status = transaction.selectInto(sql, params, {&opening, &receipts, &issues});
    if (status.failed()) {
        *error = rt::warnedCause(status);
        return std::nullopt;
    }
    // An opening stock of 100 with receipts of 30 and issues of 20 before the period gives 110.
    return decimalOf(opening) + decimalOf(receipts) - decimalOf(issues);
}

} // namespace

// The kind numbers are written into the SQL, while product, start and warehouse stay bound. ifnull
// turns a sum over no rows into 0. The qckc part has no date condition, so it counts in full
// whatever the period.
QString openingStatement(const LedgerKinds& kinds, bool byWarehouse)
{
    const QString lines = QStringLiteral("SELECT ifnull(sum(sl), 0) FROM v_ywdj WHERE spdm = :spdm AND rq < :begin"
                                         " AND lx IN (%1)")
                          + (byWarehouse ? QStringLiteral(" AND ckmc LIKE :ckmc") : QString());
    return QStringLiteral("SELECT (SELECT ifnull(sum(qckc.sl), 0) FROM qckc %1 WHERE qckc.spdm = :spdm %2), (%3), (%4)")
        .arg(byWarehouse ? QStringLiteral("JOIN ckxx ON ckxx.ckdm = qckc.ckdm") : QString(),
             byWarehouse ? QStringLiteral("AND ckxx.ckmc LIKE :ckmc") : QString(),
             lines.arg(kindList(kinds.openingReceipts)), lines.arg(kindList(kinds.openingIssues)));
}

// Kinds 41 and 42 change sides between the rows and the opening, because v_ywdj negates the
// returns. A kind 42 line of 5 is an issue in the ledger and takes 5 off; before the period it is
// summed among the receipts as -5, which also takes 5 off.
const LedgerKinds& LedgerKinds::filtered()
{
    static const LedgerKinds kinds{{1, 3, 5, 31, 33, 41, 111, 11}, {2, 4, 6, 32, 34, 42, 44, 48},
                                   {1, 3, 5, 31, 33, 42, 111, 11}, {2, 4, 6, 32, 34, 41, 44, 48},
                                   {1, 3, 5, 31, 33, 41, 111, 11}, true, true};
    return kinds;
}

// Leaves out kinds 11, 111, 44 and 48: such a line still becomes a row, but with no quantity on
// either side, and it repeats the product's balance before it.
const LedgerKinds& LedgerKinds::oneProduct()
{
    static const LedgerKinds kinds{{1, 3, 5, 31, 33, 41}, {2, 4, 6, 32, 34, 42}, {1, 3, 5, 31, 33, 42},
                                   {2, 4, 6, 32, 34, 41}, {1, 3, 5, 31, 33, 41}, false, false};
    return kinds;
}

void insertRows(const rt::list::ListStore& lines, rt::list::ListStore& ledger, const LedgerKinds& kinds)
{
    // The columns are looked up once; a row copies its values by number, and the rows go into
    // the ledger in one run.
    std::vector<int> from;
    std::vector<int> to;
    const auto copied = [&](QStringView line, QStringView row) {
        from.push_back(lines.columnNumber(line));
        to.push_back(ledger.columnNumber(row));
    };
    // This column and the next must stay first: the loop below reads the kind from cell 0 and the
    // date from cell 1.
    copied(u"ywdjmx_lx", u"flag");
    copied(u"ywdj_rq", u"date");
    copied(u"ywdjmx_djhm", u"no");
    copied(u"spxx_spmc", u"ylmc");
    copied(u"ywdj_zy", u"zy");
    copied(u"ckxx_ckmc", u"ckmc");
    copied(u"ywdjmx_spdm", u"yldm");
    copied(u"yhda_unit", u"gysmc");
    copied(u"spxx_xh", u"bmmc");
    if (kinds.serials)
        copied(u"sjch", u"sjch");
    copied(u"ywdjmx_id", u"line_id");
    const size_t plain = from.size();
    const int quantity = lines.columnNumber(u"ywdjmx_sl");
    to.push_back(ledger.columnNumber(u"rk"));
    to.push_back(ledger.columnNumber(u"ck"));

    const int count = lines.rowCount();
    std::vector<std::vector<std::optional<rt::Value>>> rows(count);
    for (int i = 1; i <= count; ++i) {
        std::vector<std::optional<rt::Value>>& row = rows[i - 1];
        row.reserve(to.size());
        for (size_t c = 0; c < plain; ++c)
            row.emplace_back(lines.item(i, from[c]));
        const rt::Value& kind = *row[0];
        rt::Value& date = *row[1];
        // The time of day is dropped so that the sort by date leaves the rows of one day to the
        // document number.
        if (!date.isNull())
            date = rt::Value(date.toDateTime().date());
        const int lx = kind.isNull() ? 0 : int(kind.toInteger());
        const bool receipt = !kind.isNull() && kinds.receiptRows.contains(lx);
        const bool issue = !kind.isNull() && kinds.issueRows.contains(lx);
        // In both sets of kinds no number is on both sides: kind 1 fills rk, kind 2 fills ck, and
        // an unlisted or null kind fills neither.
        row.push_back(receipt ? std::optional(lines.item(i, quantity)) : std::nullopt);
        row.push_back(issue ? std::optional(lines.item(i, quantity)) : std::nullopt);
    }
    // Values copied from the stored lines into columns of the same types.
    (void)ledger.appendRows(to, rows);
    ledger.setSort(QStringLiteral("date a,no a,line_id a"));
    ledger.sort();
}

// Works in two passes: the first reads one opening per distinct product, the second runs down the
// sorted rows. Rows of several products may alternate, as each product keeps its own balance in
// the hash. From an opening of 10, a receipt of 5 and then an issue of 3 show 15 and 12.
QString computeBalances(rt::Transaction& transaction, rt::list::ListStore& ledger, const LedgerKinds& kinds,
                        const OpeningScope& scope)
{
    const int productColumn = ledger.columnNumber(u"yldm");
    const int kindColumn = ledger.columnNumber(u"flag");
    const int receiptColumn = ledger.columnNumber(u"rk");
    const int issueColumn = ledger.columnNumber(u"ck");
    const int balanceColumn = ledger.columnNumber(u"kc");
    QHash<QString, rt::Decimal> balances;
    const int count = ledger.rowCount();
    for (int row = 1; row <= count; ++row) {
        const QString product = ledger.item(row, productColumn).toString();
        if (balances.contains(product))
            continue;
        QString error;
        const std::optional<rt::Decimal> opening = openingOf(transaction, product, kinds, scope, &error);
        if (!opening) {
            for (int r = 1; r <= count; ++r)
                (void)ledger.setItem(r, balanceColumn, rt::Value());   // no value fits every column
            return error;
        }
        balances.insert(product, *opening);
    }
    for (int row = 1; row <= count; ++row) {
        // Held by reference, so the sum carries on to the product's next row. Only the figure
        // stored in the row is rounded to 3 places; the running one is not, so rounding does not
        // add up over the rows.
        rt::Decimal& balance = balances[ledger.item(row, productColumn).toString()];
        const rt::Value kind = ledger.item(row, kindColumn);
        if (!kind.isNull() && kinds.balanceAdds.contains(int(kind.toInteger())))
            balance += decimalOf(ledger.item(row, receiptColumn));
        else
            balance -= decimalOf(ledger.item(row, issueColumn));
        // A balance too wide for its column shows none, never another figure.
        if (ledger.setItem(row, balanceColumn, rt::Value(balance.rounded(3))) != 1)
            (void)ledger.setItem(row, balanceColumn, rt::Value());   // no value fits every column
    }
    return QString();
}

} // namespace reports::ledger
