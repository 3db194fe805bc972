#include "schema_installer.h"

#include "transaction.h"
#include "transaction_guard.h"

namespace rt {

SqlStatus installSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files)
{
    TransactionGuard guard(transaction);
    for (const auto& [fileName, sql] : files) {
        SqlStatus applied = transaction.executeScript(sql);
        if (applied.failed()) {
            applied.sqlErrText = QStringLiteral("%1: %2").arg(fileName, applied.sqlErrText);
            guard.rollback();
            return applied;
        }
    }
    if (!guard.commit())
        return transaction.status();
    return SqlStatus::success();
}

} // namespace rt
