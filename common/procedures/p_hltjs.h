#pragma once

#include "db/procedure_result.h"
#include "value/value.h"

#include <QList>

namespace rt {
class ProcedureRegistry;
class Transaction;
}

namespace common {

// The receivables summary: empties the work table jshzb and fills it with one row per
// contract of htb signed from the first day to the last (texts "yyyy-mm-dd", both
// included): its date, builder, project, project state, the advance received (yfk) and the
// amount still owed (tqk = contract amount − advance). The arguments are the first day,
// the last day and three cement codes, which no contract carries yet and which narrow
// nothing. The first failing statement is handed back; the caller commits or rolls back.
rt::ProcedureResult p_hltjs(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// The same, for the contracts of one project state only (the sixth argument).
rt::ProcedureResult p_hltjs_ywbz(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// Registers p_hltjs and p_hltjs_ywbz.
void registerContractSummaryProcedures(rt::ProcedureRegistry& registry);

} // namespace common
