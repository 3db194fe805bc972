#pragma once

#include "db/procedure_result.h"
#include "value/value.h"

#include <QList>

namespace rt {
class ProcedureRegistry;
class Transaction;
}

namespace common {

// The customer credit alarm: empties the work table jshzb and fills it with one row per
// contract of htb that still has an amount in arrears (contract amount − advance above 0)
// and was signed on or before the end date less the period, so that the customer has let
// the whole period pass without settling it. The row carries the contract's date, builder,
// project, state (ywbz), advance, arrears and the quantity produced under it up to the end
// date (wjsl, from mrscb). The arguments: the end date ("yyyy-mm-dd"), the period in months
// (text) and three cement codes, which no contract carries yet and which narrow nothing.
// A period that is no whole number from 1 counts as 3 months. The first failing statement
// is handed back; the caller commits or rolls back.
rt::ProcedureResult p_khxybj(rt::Transaction& transaction, const QList<rt::Value>& arguments);

void registerCreditAlarmProcedure(rt::ProcedureRegistry& registry);

} // namespace common
