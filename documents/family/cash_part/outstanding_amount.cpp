#include "outstanding_amount.h"

#include "db/sql_params.h"
#include "db/sqlca.h"
#include "value/decimal.h"

namespace documents {

bool writeOutstandingAmount(const QString& djhm, const QString& cashAmountColumn)
{
    rt::Transaction& sqlca = rt::sqlca();
    const rt::SqlParams document{{QStringLiteral("djhm"), djhm}};
    rt::Value total;
    rt::Value settled;
    // The cash column is the member's own constant.
    const QString settledSql = QStringLiteral("SELECT sum(%1) FROM xjdj WHERE djhm = :djhm").arg(cashAmountColumn);
    const rt::SqlStatus readTotal = sqlca.selectInto(u"SELECT je FROM ywdj WHERE djhm = :djhm", document, {&total});
    if (readTotal.failed() || sqlca.selectInto(settledSql, document, {&settled}).failed())
        return false;
    if (readTotal.notFound())
        return true;   // never stored: nothing is outstanding
    // No cash row settles nothing; a document without a total has no outstanding amount either.
    const rt::Value outstanding = total.isNull()
        ? rt::Value()
        : rt::decimalAtScale(total.toDecimal() - (settled.isNull() ? rt::Decimal() : settled.toDecimal()), 2);
    return !sqlca.execute(u"UPDATE ywdj SET yk = :yk WHERE djhm = :djhm",
                          {{QStringLiteral("yk"), outstanding}, {QStringLiteral("djhm"), djhm}})
                .failed();
}

} // namespace documents
