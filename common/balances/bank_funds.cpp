/*
 * Computes opening, received, paid and closing money per account by running sums over the opening
 * balances and the cash rows. The account list is read separately and passed in, so a caller may
 * narrow it. One RowSums object serves the whole run, and its first failure ends it.
 */
#include "bank_funds.h"

#include "row_sums.h"

#include "db/transaction.h"
#include "value/value.h"

namespace common {

rt::SqlStatus readAccounts(rt::Transaction& transaction, QStringList& accounts)
{
    rt::SqlCursor cursor = transaction.query(u"SELECT zh FROM yhzh ORDER BY zh");
    // Codes are appended to what the list already holds, and those read before a failure stay in
    // it, so the returned status matters.
    while (cursor.next())
        accounts << cursor.value(0).toString();
    return cursor.status();
}

BankFundsRun computeBankFunds(rt::Transaction& transaction, const QStringList& accounts, const QDate& begin,
                              const QDate& end)
{
    BankFundsRun run;
    RowSums sums(transaction);
    for (const QString& zh : accounts) {
        // The last day counts whole: a row stamped with a time of day on it still counts.
        const rt::SqlParams params{{QStringLiteral("zh"), rt::Value(zh)},
                                   {QStringLiteral("begin"), rt::Value(begin)},
                                   {QStringLiteral("after"), rt::Value(end.addDays(1))}};
        AccountFunds row;
        row.zhmc = zh;
        // The constant 0 fills the second slot that pair() expects.
        row.qcje = sums.pair(QStringLiteral("SELECT sum(je), 0 FROM qcyhzh WHERE zh = :zh"), params)[0];
        const auto before = sums.pair(
            QStringLiteral("SELECT sum(skje), sum(fkje) FROM xjdj WHERE zh = :zh AND rq < :begin"), params);
        row.qcje = row.qcje + before[0] - before[1];
        const auto within = sums.pair(QStringLiteral("SELECT sum(skje), sum(fkje) FROM xjdj "
                                                     "WHERE zh = :zh AND rq >= :begin AND rq < :after"),
                                      params);
        row.bqsk = within[0];
        row.bqfk = within[1];
        // An opening of 100 with 50 received and 30 paid closes at 120.
        row.qmje = row.qcje + row.bqsk - row.bqfk;
        // One test covers the three statements above, since a failed one makes the later ones
        // return 0. Rows already built are dropped, so no partial report gets out.
        if (sums.failure().failed()) {
            run.failure = sums.failure();
            run.rows.clear();
            return run;
        }
        run.rows.append(row);
    }
    return run;
}

} // namespace common
