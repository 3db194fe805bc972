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

// p_snzbz(end, start, code1, code2, code3), dates "yyyy.mm.dd": fills t_snzb with one row per
// builder dzf and project dwname of the contracts that have concrete produced up to the end.
// Per grade (32.5, 42.5, 52.5: the codes in this order) jiao… is the cement delivered in the
// period's concrete (the production records' consumption) and yj… the cement that concrete
// settles at its grade's quota (quantity × cpxx.sl…); hjiao… and hyj… the same from the first
// record up to the end. The production records carry the cement by grade, so the codes name
// the grades' places and narrow nothing.
rt::ProcedureResult p_snzbz(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// Registers the cement reports' procedures with their argument names.
void registerCementProcedures(rt::Transaction& transaction);

} // namespace production
