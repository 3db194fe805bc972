#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// Records `job` done by the operator `logid` in the operation log through the procedure
// p_log (both texts as bound values, so every character is stored as given), then commits
// the transaction whatever the outcome, together with anything else pending on it. It
// reports nothing: a refused row is lost unnoticed. The overload without a transaction
// works on sqlca.
void f_log(rt::Transaction& transaction, const QString& logid, const QString& job);
void f_log(const QString& logid, const QString& job);

} // namespace common
