#pragma once

#include "db/procedure_result.h"
#include "value/value.h"

#include <QList>

namespace rt {
class Transaction;
}

namespace production {

// p_sntdyb(end, start, company), dates "yyyy.mm.dd": fills t_sntdyb with one row per cement
// and maker: the bills of lading less the deliveries before the start (syjc), the bills in
// the range (bysr) and the deliveries into the plant in the range (sjjc).
rt::ProcedureResult p_sntdyb(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// Registers the cement reports' procedures with their argument names.
void registerCementProcedures(rt::Transaction& transaction);

} // namespace production
