#include "business_data_clearing.h"

#include "db/transaction.h"
#include "db/transaction_guard.h"

namespace common {

namespace {

bool tableExists(rt::Transaction& transaction, const QString& table)
{
    rt::Value count;
    const rt::SqlStatus read = transaction.selectInto(
        u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(:name)",
        {{QStringLiteral("name"), table}}, {&count});
    // When the catalogue cannot be read, the DELETE is tried and its failure reported.
    return !read.ok() || count.toInteger() > 0;
}

} // namespace

QStringList businessTables()
{
    return {QStringLiteral("ywdj"), QStringLiteral("xjdj"), QStringLiteral("ckdb"), QStringLiteral("kctz"),
            QStringLiteral("qckc"), QStringLiteral("qcyhzh"), QStringLiteral("qcysk"), QStringLiteral("ywdjmx"),
            QStringLiteral("spkc")};
}

ClearingOutcome clearBusinessData(rt::Transaction& transaction)
{
    ClearingOutcome outcome;
    rt::TransactionGuard work(transaction);
    for (const QString& table : businessTables()) {
        if (!tableExists(transaction, table))
            continue;
        // The names are the fixed list above, never the operator's input.
        const QString statement = QStringLiteral("DELETE FROM ") + table;
        const rt::SqlStatus deleted = transaction.execute(statement);
        if (deleted.failed()) {
            outcome.failedStatement = statement;
            outcome.status = deleted;
            return outcome;
        }
    }
    if (!work.commit()) {
        outcome.failedStatement = QStringLiteral("COMMIT");
        outcome.status = transaction.status();
    }
    return outcome;
}

} // namespace common
