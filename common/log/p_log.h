#pragma once

#include "db/procedure_result.h"
#include "value/value.h"

#include <QList>

namespace rt {
class Clock;
class Transaction;
}

namespace common {

// The stored procedure p_log(loginid, job): adds one row to LOG with the two texts as
// given and the time of `clock` as LOGINDATE. Texts longer than their columns are kept
// whole.
rt::ProcedureResult p_log(rt::Transaction& transaction, const QList<rt::Value>& arguments,
                          const rt::Clock& clock);

} // namespace common
