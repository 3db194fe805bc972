#pragma once

#include "db/sql_status.h"

namespace rt {
class Transaction;
}

namespace app {

// Reads the one row of dwxx into the company globals (ugsmc, ugsdm, u_sfzdjs, ud_qzd,
// ugsdz, ugsyb, ulxdh, udwsh, ukhyh, uyhzh, ufzr, ulxr, uyw1, uyw2, uyw3). A text column
// without a value leaves its global a null string; a number without one gives 0. When the
// row cannot be read (no row, several rows, a failure) every global stays as it was and
// the status says why.
rt::SqlStatus loadCompanyGlobals(rt::Transaction& transaction);

} // namespace app
