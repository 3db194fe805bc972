#pragma once

#include "documents/family/numbering/document_number_rule.h"

#include <QDate>
#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents {

// What a member of the document family writes into the cash row of its document (the
// receipt of a sale, the payment of a purchase, the refund of a return): its cash numbers,
// the subject, and the summary, which is `summaryLead` + the document's number + "]".
struct CashRowMember {
    const DocumentNumberRule& (*numbers)();
    QString subject;      // kmdm
    QString summaryLead;  // zy up to the number
};

// The rows several members share; a member's own row stands in its folder.
namespace cash_rows {
// The receipt of a sale and a repair: SK numbers, "销售收款", "销售收款[销售单:XS…]"; the
// exchange's receipt takes the same texts with its own count of the SK numbers.
const CashRowMember& salesReceipt();
// The payment of a purchase, an opening stock, a transfer, a price adjustment and the stock
// count's view: JFK numbers, "进货付款", "进货付款[进货单:JH…]".
const CashRowMember& purchasePayment();
// The payment of an other stock-in and a stock count: JFK numbers counted over every cash row
// of the date, "进货付款", "进货付款[进货单:CR-…]".
const CashRowMember& stockPayment();
} // namespace cash_rows

// wf_fksj: fills row 1 of the cash part `cash` from row 1 of the header `header`, in the
// lists' rows only (the save writes them): the document's djhm, rq, orderno and jsr, the
// summary zy, the subject kmdm, and a new cash number xjdjhm made on `numberingDate` (the
// window's ld_rq, which may differ from the row's date). Every call makes the number afresh,
// also for a row that has one. The amounts, the account, the notes and the kind stay as
// the row holds them.
//
// False when there is no row to fill or no cash number can be made (the operator has been
// told); the row is then left as it was and the save must not write it.
bool fillCashRow(const rt::list::ListStore& header, rt::list::ListStore& cash, const CashRowMember& member,
                 const QDate& numberingDate);

} // namespace documents
