/*
 * Inserts one LOG row on the given transaction and returns the outcome as a procedure result; the
 * commit is left to the caller.
 */
#include "p_log.h"

#include "db/transaction.h"
#include "value/clock.h"

namespace common {

rt::ProcedureResult p_log(rt::Transaction& transaction, const QList<rt::Value>& arguments,
                          const rt::Clock& clock)
{
    // value() gives a default-constructed Value for an argument that is absent.
    return rt::ProcedureResult::of(transaction.execute(
        u"INSERT INTO LOG (LOGINID, LOGINDATE, JOB) VALUES (:loginid, :logindate, :job)",
        {{QStringLiteral("loginid"), arguments.value(0)},
         {QStringLiteral("logindate"), clock.now()},
         {QStringLiteral("job"), arguments.value(1)}}));
}

} // namespace common
