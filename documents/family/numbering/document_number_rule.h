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
    // Where the sequence is counted, when not among the stored numbers: a table with its
    // number and date columns (all three given, or none).
    QString countTable = {};
    QString countNumberColumn = {};
    QString countDateColumn = {};
};

// A member's rule for its documents: numbered in ywdj.djhm, dated by rq. A member keeps its
// rules in its own folder, written with these two.
DocumentNumberRule documentNumbering(const char* prefix, const char* dateForm, int padding = 3,
                                     bool countsEveryRowOfTheDate = false, const char* countedPrefix = "");
// A member's rule for its cash rows: numbered in xjdj.xjdjhm, dated by rq, the date as yyyyMMdd.
DocumentNumberRule cashNumbering(const char* prefix, int padding = 3, bool countsEveryRowOfTheDate = false);

// The cash rows several members share.
namespace number_rules {
// The receipt row of a sale, a repair and the receipt and other-income dialogs:
// SK20140411001, counted in xjdj among the SK numbers of the date.
const DocumentNumberRule& salesReceipt();
// The payment row of a purchase, an opening stock, a transfer, a price adjustment, the stock
// count's view and the payment dialog: JFK20140411001, counted in xjdj among the JFK numbers
// of the date.
const DocumentNumberRule& purchasePayment();
// The payment row of an other stock-in and a stock count: JFK20140411001, counted over every
// xjdj row of the date.
const DocumentNumberRule& stockPayment();
} // namespace number_rules

struct NumberProposal {
    QString number;        // empty when failed
    bool failed = false;   // a count could not be read: no number was made
    QString errorText;     // why, in the operator's words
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
