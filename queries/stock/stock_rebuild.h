#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <vector>

namespace rt::list {
class ListInstance;
class ListStore;
}

namespace queries {

// One movement of a product in a warehouse as the document view gives it: kinds 41 and 42
// carry their quantity and amount negated.
struct StockMovement {
    long long lx = 0;
    rt::Decimal sl;
    rt::Decimal yfje;
};

// The moving-average unit cost after replaying `rows` in their order from the opening
// quantity and cost. Only purchases change the cost; a purchase that brings the stock to
// exactly 0 leaves it, and sales returns move the quantity alone: the rebuild's own rules,
// which differ from the stock triggers' on purpose. Quantities are held to 3 places, the
// cost to 4, each rounded half away from zero.
rt::Decimal wf_cbdj(const rt::Decimal& qcsl, const rt::Decimal& qcdj, const std::vector<StockMovement>& rows);

// The stock rows the history gives: for every product and warehouse with document lines or
// opening rows, one new row of `d_kc` (spdm, ckdm, sl, cbdj) with the opening quantity plus
// purchases and other receipts less issues, and the cost of wf_cbdj. `d_rk`, `d_ck`,
// `d_dbrk` and `d_cbdj` are bound and retrieved here (d_kcpd_jh, d_kcpd_xs, d_kcpd_dbrk,
// d_kcpd_cbdj); `d_kc` is reset first and left unsaved. False when a list cannot be read.
bool wf_kcbd(rt::list::ListStore& d_kc, rt::list::ListInstance& d_rk, rt::list::ListInstance& d_ck,
             rt::list::ListInstance& d_dbrk, rt::list::ListInstance& d_cbdj);

// The rebuild as one unit of work on sqlca: every spkc row deleted and the rows of wf_kcbd
// saved through `d_kc`, committed together; any failure rolls both back and leaves spkc as
// it was. The failure, or ok.
rt::SqlStatus rebuildStock(rt::list::ListStore& d_kc, rt::list::ListInstance& d_rk, rt::list::ListInstance& d_ck,
                           rt::list::ListInstance& d_dbrk, rt::list::ListInstance& d_cbdj);

} // namespace queries
