#pragma once

#include "console_member.h"

namespace queries {

// The members of the console frame: the transfer, price-adjustment and stock-count queries and
// the receipt, other-expense and other-income queries.
const ConsoleMember& transferQuery();         // w_cx_ckdb
const ConsoleMember& priceAdjustmentQuery();  // w_cx_jhtj
const ConsoleMember& stockCountQuery();       // w_cx_cktz
const ConsoleMember& receiptQuery();          // w_cx_sk
const ConsoleMember& otherExpenseQuery();     // w_cx_fk_qtfy
const ConsoleMember& otherIncomeQuery();      // w_cx_sk_qtfy

} // namespace queries
