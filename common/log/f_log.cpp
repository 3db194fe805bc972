/*
 * Hands both texts to p_log by position, so logid must come before job, then commits.
 */
#include "f_log.h"

#include "db/sqlca.h"
#include "db/transaction.h"

namespace common {

void f_log(rt::Transaction& transaction, const QString& logid, const QString& job)
{
    transaction.call(u"p_log", rt::SqlParams::positional({logid, job}));
    transaction.commit();
}

void f_log(const QString& logid, const QString& job)
{
    f_log(rt::sqlca(), logid, job);
}

} // namespace common
