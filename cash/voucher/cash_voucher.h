#pragma once

#include "cash/shape/cash_member.h"

namespace rt::list {
class ListInstance;
class ListStore;
}

namespace documents::cash {

// The voucher of the cash row in row 1 of `form`, shown through the common preview (mode -5,
// which fills the last page to five lines). `lines` is emptied and filled with the voucher's
// lines: for a member that settles documents, one per cash row of the number read through
// `query` (a document's columns on the first row of its run only); for the others, the form's
// row. The payer's texts come from the partner, the payee's from the company.
void printCashVoucher(const CashMember& member, const rt::list::ListStore& form, rt::list::ListInstance& lines,
                      rt::list::ListInstance* query);

} // namespace documents::cash
