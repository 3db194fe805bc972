#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace rt {
class Transaction;
}

namespace documents {

// How one kind of record of the document family is numbered: prefix + the date in `dateForm`
// + a sequence counted from the rows of `table` stored for that date. The rule stores
// nothing; a number becomes taken when the record holding it is saved.
//
// The sequence starts at one more than the count of the date's rows (every row of the date
// when `countsEveryRowOfTheDate`, otherwise only those whose number begins with the prefix;
// a count of rows, not the highest sequence in use) and is raised past the numbers already
// stored in `numberColumn`. It is zero-filled to `padding` digits and written in full past
// them; a padding of 0 writes it without leading zeros.
//
// The names are the member's own constants, never outside input; they are spliced into the
// SQL as identifiers, every value is bound.
struct DocumentNumberRule {
    QString prefix;
    QString dateForm;      // a QDate format, "yyyyMMdd"
    int padding = 3;
    QString table;         // where the numbers are stored and counted
    QString numberColumn;
    QString dateColumn;    // the stored date of a row (a date, or a date and time)
    bool countsEveryRowOfTheDate = false;
    // The beginning of the numbers counted, when it is not the whole prefix.
    QString countedPrefix = {};
};

// The members of the family, one line each.
namespace number_rules {
// Sales documents: XS20140411001, counted in ywdj among the XS numbers of the date.
const DocumentNumberRule& salesDocument();
// The cash row of a sale's receipt: SK20140411001, counted in xjdj.
const DocumentNumberRule& salesReceipt();
// The sales view's stand-in for a number it did not find: XS201305038, the sequence
// unpadded and counted over every document of the date whatever its number.
const DocumentNumberRule& salesDocumentView();
// Other stock-ins: CR-140411001 (the empty uid between "CR" and "-"), counted in ywdj among
// every number of the date that begins with "CR".
const DocumentNumberRule& otherStockIn();
// The payment row of a stock-in: JFK20140411001, counted over every xjdj row of the date.
const DocumentNumberRule& stockInPayment();
// Stock counts: PD-140411001, counted in ywdj among every number of the date that begins
// with "PD". Their payment rows are numbered as a stock-in's.
const DocumentNumberRule& stockCount();
// Opening stocks: QC-140411001, counted in ywdj among the numbers of the date that begin
// with "QC". Their payment rows are numbered as a purchase's.
const DocumentNumberRule& openingStock();
// Purchase receipts: JH20140411001, counted in ywdj among the JH numbers of the date.
const DocumentNumberRule& purchaseReceipt();
// Warehouse transfers: CKDB140411001, counted in ywdj among the CKDB numbers of the date.
const DocumentNumberRule& warehouseTransfer();
// Purchase price adjustments: TC20140411001, counted in ywdj among the TC numbers of the date.
const DocumentNumberRule& priceAdjustment();
// Repairs: WX140411001, counted in ywdj among the WX numbers of the date.
const DocumentNumberRule& repair();
// The repair view's stand-in for a number it did not find and its date edits: WX-140411001,
// counted in ywdj among every number of the date that begins with "WX".
const DocumentNumberRule& repairView();
// Handset exchanges: HJ-140411001, counted in ywdj among the HJ- numbers of the date.
const DocumentNumberRule& exchange();
// The cash row of a purchase receipt's payment: JFK20140411001, counted in xjdj.
const DocumentNumberRule& purchasePayment();
// Sales returns XTH20140411001 and purchase returns JTH20140411001, each counted in ywdj
// among the numbers of its own prefix on the date.
const DocumentNumberRule& salesReturn();
const DocumentNumberRule& purchaseReturn();
// Their refund rows: THXSK20140411001 and THJHK20140411001, counted in xjdj.
const DocumentNumberRule& salesReturnRefund();
const DocumentNumberRule& purchaseReturnRefund();
// The cash row of an other expense: FY20140411001, counted in xjdj among the FY numbers.
const DocumentNumberRule& otherExpense();
// The purchase view's stand-in for a number it did not find: JH2014041143, unpadded and
// counted over every document of the date.
const DocumentNumberRule& purchaseReceiptView();
// The payment row saved in the purchase view: JHFK201404114, unpadded and counted over every
// cash row of the date.
const DocumentNumberRule& purchaseViewPayment();
// Product splits CF20140411001 and assemblies ZZ20140411001, each counted in ywdj among the
// numbers of its own prefix on the date.
const DocumentNumberRule& splitDocument();
const DocumentNumberRule& assemblyDocument();
// Their views' stand-ins for a number not found: CF201404111, ZZ2024030512, unpadded and
// counted over every document of the date.
const DocumentNumberRule& splitDocumentView();
const DocumentNumberRule& assemblyDocumentView();
// Material issues: LY_140411001 (the empty uid between "LY" and "_"), counted in ywdj among
// every number of the date that begins with "LY".
const DocumentNumberRule& materialIssue();
// The receipt row of a material issue: SK20140411001, counted over every xjdj row of the date.
const DocumentNumberRule& materialIssueReceipt();
// Quotations: BJ20140411001, counted in ywdj among the BJ numbers of the date.
const DocumentNumberRule& quotation();
// The quotation view's stand-in for a number it did not find: BJ202403058, unpadded and
// counted over every document of the date.
const DocumentNumberRule& quotationView();
// The receipt row of a quotation: XSSK201404111, unpadded and counted over every xjdj row of
// the date.
const DocumentNumberRule& quotationReceipt();
// Transfer records CKDB20140411001 and stock adjustments KCTZ20140411001, each counted in
// its own table (ckdb, kctz) among the numbers of its prefix on the date.
const DocumentNumberRule& transferRecord();
const DocumentNumberRule& stockAdjustment();
} // namespace number_rules

struct NumberProposal {
    QString number;        // empty when failed
    bool failed = false;   // a count could not be read: no number was made
    QString errorText;     // the database's text of that failure
};

// The number `rule` gives on `date`, read through `transaction`. Reads only; changes no row.
// Every read is tested: a read that fails, or a count without a value, gives no number
// (failed). The search tries at most one candidate more than the numbers stored for the
// date, so it always ends.
NumberProposal proposeNumber(rt::Transaction& transaction, const DocumentNumberRule& rule, const QDate& date);

// The number for `sequence` on `date`, as the rule writes it.
QString formatNumber(const DocumentNumberRule& rule, const QDate& date, qint64 sequence);

// proposeNumber through the program's transaction, telling the operator when no number can
// be made ("单据号码生成失败", with the database's text) and then giving no value.
std::optional<QString> newNumber(const DocumentNumberRule& rule, const QDate& date);

} // namespace documents
