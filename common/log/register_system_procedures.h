#pragma once

namespace rt {
class Clock;
class Transaction;
}

namespace common {

// Registers the system's stored procedures on `transaction`: p_log (the operation log),
// stamping its rows with `clock`, which must outlive the transaction, and the receivables
// summary p_hltjs and p_hltjs_ywbz. The start-up calls
// it for sqlca before anything logs.
void registerSystemProcedures(rt::Transaction& transaction, const rt::Clock& clock);

} // namespace common
