#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace rt {
class Transaction;
}
namespace rt::list {
class ListStore;
}

namespace reports::ledger {

// The line kinds a stock ledger counts: those shown under 入库数 and 出库数, those summed as
// receipts and issues into the opening quantity (over v_ywdj, which negates the returns), and
// those whose row adds its receipt to the balance (every other row takes its issue off).
struct LedgerKinds {
    QList<int> receiptRows;
    QList<int> issueRows;
    QList<int> openingReceipts;
    QList<int> openingIssues;
    QList<int> balanceAdds;
    bool serials;        // the serial number goes into the row
    bool needsProduct;   // a retrieval without a product code builds no ledger

    // The filtered ledger w_sfcmx_v and the one-product ledger w_sfcmx.
    static const LedgerKinds& filtered();
    static const LedgerKinds& oneProduct();
};

// Where the opening quantity is taken: before `begin` (no line when it is not valid), in the
// warehouses whose name is LIKE `warehousePattern` ("%%" for all), or in every warehouse
// without the join when the pattern is empty.
struct OpeningScope {
    QDate begin;
    QString warehousePattern;
};

// The statement of one product's opening quantity: its opening stock, receipts and issues
// before :begin, of product :spdm, in the warehouses LIKE :ckmc when `byWarehouse`.
QString openingStatement(const LedgerKinds& kinds, bool byWarehouse);

// wf_insert: every line of `lines` (d_cx_ysd) becomes one row of `ledger` (d_sfcmx) with its
// quantity under rk or ck by its kind; the ledger is then sorted by date and number, the
// lines of one document in the order they were entered.
void insertRows(const rt::list::ListStore& lines, rt::list::ListStore& ledger, const LedgerKinds& kinds);

// wf_calkc: each product's opening quantity, then each row's kc, the product's balance after
// it, running from the opening. A failed query stops it: the reason is returned and no row
// keeps a balance; empty on success.
QString computeBalances(rt::Transaction& transaction, rt::list::ListStore& ledger, const LedgerKinds& kinds,
                        const OpeningScope& scope);

} // namespace reports::ledger
