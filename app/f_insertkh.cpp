/*
 * Adds a customer row to yhda when a count finds none with that code.
 */
#include "f_insertkh.h"

#include "db/transaction.h"

namespace app {

void f_insertkh(rt::Transaction& transaction, const QString& kh, const QString& mc)
{
    rt::Value count(0);
    transaction.selectInto(u"SELECT count(*) FROM yhda WHERE orderno = :kh",
                           {{QStringLiteral("kh"), kh}}, {&count});
    // More than one row with the code, say a count of 2, ends here just as a single one does.
    if (count.isNull() || count.toInteger() != 0)
        return;
    transaction.execute(u"INSERT INTO yhda (orderno, unit, khxz) VALUES (:kh, :mc, '客户')",
                        {{QStringLiteral("kh"), kh}, {QStringLiteral("mc"), mc}});
    transaction.commit();
}

} // namespace app
