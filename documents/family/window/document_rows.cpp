#include "document_rows.h"

#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/store/list_store.h"
#include "value/value.h"

namespace documents {

bool deleteStoredDocument(const QString& number)
{
    rt::Transaction& sqlca = rt::sqlca();
    const rt::SqlParams document{{QStringLiteral("djhm"), number}};
    rt::TransactionGuard guard(sqlca);
    return !sqlca.execute(u"DELETE FROM xjdj WHERE djhm = :djhm", document).failed()
        && !sqlca.execute(u"DELETE FROM ywdj WHERE djhm = :djhm", document).failed() && guard.commit();
}

bool isStored(rt::list::RowStatus status)
{
    return status == rt::list::RowStatus::NotModified || status == rt::list::RowStatus::DataModified;
}

bool isBlank(const rt::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

bool moveCashRows(const QString& stored, const QString& number)
{
    return !rt::sqlca()
                .execute(u"UPDATE xjdj SET djhm = :number WHERE djhm = :stored",
                         {{QStringLiteral("number"), number}, {QStringLiteral("stored"), stored}})
                .failed();
}

void readCashPart(rt::list::ListStore& cash, const QString& number)
{
    cash.retrieve({number});
    if (cash.rowCount() == 0)
        cash.insertRow(0);
}

} // namespace documents
