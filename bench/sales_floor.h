#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

class SaleFormFloor;

// What a new document of the window holds in its header and cash row when the save runs.
struct NewDocument {
    QByteArray djhm;
    QDate day;
    QByteArray orderno;
    QByteArray jsr;
    QByteArray warehouse;
    QByteArray account;
    qint64 settled = 0;  // hundredths received or paid on the account
    QByteArray stamp;    // wb9
};

// A new sale as the floor writes it: the values the window's lists hold when the save runs.
struct NewSale : NewDocument {
    struct Line {
        QByteArray spdm;
        QByteArray serial;
        qint64 price = 0;  // hundredths, the line's zkdj and ysje at quantity 1
        qint64 cost = 0;   // hundredths
    };
    std::vector<Line> lines;
};

// A new purchase of handsets with a payment row, as the floor writes it: each line one
// handset at its purchase price.
struct NewPurchase : NewDocument {
    struct Line {
        QByteArray spdm;
        QByteArray serial;
        qint64 price = 0;  // hundredths, the line's zkdj, dj and yfje at quantity 1
    };
    std::vector<Line> lines;
};

// A new price adjustment with a payment row, as the floor writes it.
struct NewAdjustment : NewDocument {
    struct Line {
        QByteArray spdm;
        int quantity = 1;
        qint64 oldPrice = 0;  // hundredths, zkdj
        qint64 newPrice = 0;  // hundredths, je1
        qint64 difference() const { return (oldPrice - newPrice) * quantity; }  // ysje
    };
    std::vector<Line> lines;
};

// A new repair as the floor writes it: its lines priced at the sale price, each with its
// repair fee; no cash row.
struct NewRepair : NewDocument {
    struct Line {
        QByteArray spdm;
        qint64 price = 0;  // hundredths, zkdj, dj and ysje at quantity 1
        qint64 cost = 0;   // hundredths, cbdj
        qint64 fee = 0;    // hundredths, je1
    };
    std::vector<Line> lines;
};

// A new quotation with a receipt row, as the floor writes it: each line at the sale price
// through its discount factor.
struct NewQuotation : NewDocument {
    struct Line {
        QByteArray spdm;
        int quantity = 1;
        qint64 price = 0;       // hundredths, dj
        int factorHundredths = 100;   // zk
        qint64 discounted() const { return (price * factorHundredths + 50) / 100; }  // zkdj
        qint64 amount() const { return discounted() * quantity; }                     // ysje
    };
    std::vector<Line> lines;
};

// A new handset exchange with its receipt, as the floor writes it: pair i hands back the old
// handset and takes the new one, the old line keeping the new one's serial and product.
struct NewExchange : NewDocument {
    struct Handset {
        QByteArray spdm;
        QByteArray serial;
        qint64 price = 0;  // hundredths, zkdj and dj
        qint64 cost = 0;   // hundredths, cbdj
    };
    struct Pair {
        Handset old;
        qint64 currentPrice = 0;  // hundredths, the old line's qtje
        Handset taken;
        qint64 difference() const { return currentPrice - old.price; }  // the old line's ysje
    };
    std::vector<Pair> pairs;
};

// The SQL the sales window's operations run (or, given the adjustment window's list queries,
// the price adjustment's), run by a plain SQLite client on its own connection with
// statements prepared once: the floor the window's paths are measured against.
class SalesFloor {
public:
    // The SELECTs of the sales window's lists, as their definitions hold them, with their
    // arguments named as there.
    struct Queries {
        QString header;        // :djhm
        QString plainLines;    // :ysdh
        QString taxedLines;    // :ysdh
        QString receipts;      // :djhm
        QString documentList;  // its one argument
        QString otherLines = {};  // :ysdh, a second line list (the exchange's new handsets)
    };

    SalesFloor(const QString& path, const Queries& queries);
    ~SalesFloor();
    SalesFloor(const SalesFloor&) = delete;
    SalesFloor& operator=(const SalesFloor&) = delete;

    // The number rule's two reads for the number with `prefix` of `day` in `table`: the
    // count of the day's numbers with the prefix, then the day's stored numbers, and the
    // first free sequence after the count; the day written in `dateFormat`.
    QByteArray proposeNumber(const char* table, const char* column, const QByteArray& prefix, const QDate& day,
                             const char* dateFormat = "yyyyMMdd");

    // Reads the header of `djhm`, then its lines by the layout its invoice kind selects (and
    // the second line list where there is one), then its cash rows, every column of every row; gives the rows read. With `form` the
    // values are shown there as text.
    int loadSale(const QByteArray& djhm, SaleFormFloor* form = nullptr);

    // The save of a new sale with a receipt: the serial and partner reads, then in one
    // transaction the header, the lines, the cash row with its number and the outstanding
    // amount; after the commit the log row in a transaction of its own, the cash rows and
    // the lines read again and the document list of the sales since `listedSince`. Gives
    // the rows read back.
    int saveSale(const NewSale& sale, const QDate& listedSince);

    // The save of a new purchase with a payment row: each serial counted among the purchase
    // lines by the serial index, then in one transaction the serials counted again, the
    // header, the lines, the payment row with its JFK number and the outstanding amount; the
    // log row after the commit, the payment rows and the lines read again and the document
    // list of the purchases since `listedSince`. Gives the rows read back.
    int savePurchase(const NewPurchase& purchase, const QDate& listedSince);

    // The save of a new price adjustment with a payment row, as saveSale without the serial
    // reads: the partner read, then in one transaction the header, the lines, the payment
    // row with its JFK number and the outstanding amount; the log row after the commit, the
    // payment rows and the lines read again and every adjustment listed. Gives the rows read
    // back.
    int saveAdjustment(const NewAdjustment& adjustment);

    // The save of a new repair: in one transaction the header (its total the sum of the
    // fees) and the lines of kind 431; the log row after the commit, the lines read again
    // and every repair listed. Gives the rows read back.
    int saveRepair(const NewRepair& repair);
    // The save of a new quotation with a receipt row: the partner read, then in one transaction
    // the header (no total, no outstanding amount), the lines and the receipt row with its
    // XSSK number; the log row after the commit, the receipt rows and the lines read again
    // and every quotation listed. Gives the rows read back.
    int saveQuotation(const NewQuotation& quotation);

    // The save of a new exchange with its receipt: in one transaction the header (its total
    // the sum of the differences), the old and the new lines and the cash row with its SK
    // number; the log row after the commit, the cash rows, both line lists read again and
    // every exchange listed. Gives the rows read back.
    int saveExchange(const NewExchange& exchange);

    // Removes a sale (or an adjustment) with its cash rows (its lines follow the header).
    void deleteSale(const QByteArray& djhm);

    sqlite3* db() const { return m_db; }

private:
    sqlite3_stmt* statement(const QByteArray& sql);
    // Steps through the rows of `statement` (its values bound), reading every column; gives
    // the rows read and leaves column `keep` of the first row in `kept`.
    int readAll(sqlite3_stmt* statement, int keep = -1, QByteArray* kept = nullptr);
    void run(sqlite3_stmt* statement);
    // The first column of the one row `sql` finds for `key` (bound to ?1); null gives 0.
    double numberOf(const char* sql, const QByteArray& key);
    void exec(const char* sql);
    // The partner's name, unit of yhda.
    QByteArray partnerName(const QByteArray& orderno);
    // Opens the save's transaction and inserts the header by `sql`, bound from ?1 djhm, ?2 rq,
    // ?3 orderno, ?4 jsr, ?5 ckdm, ?6 `zy`, ?7 `total` and ?8 wb9.
    void insertHeader(const char* sql, const NewDocument& document, const QByteArray& zy, qint64 total);
    // Inside the save's transaction: the cash row of `document` by `cash.insert` (bound from
    // ?1 rq, ?2 djhm, ?3 jsr, ?4 orderno, ?5 zh, ?6 its number, ?7 zy, ?8 the amount settled)
    // under a new `cash.prefix` number, the outstanding amount less `cash.settledSql`'s sum
    // (none without it), the COMMIT; then the log row `job`, the cash rows, the lines and the document list read
    // back (bound to `listedSince` where it takes an argument). Gives the rows read back.
    struct CashRow {
        const char* insert;
        const char* settledSql;
        QByteArray prefix;
        QByteArray zy;
    };
    // Counts the stored lines of kind `kind` that carry each serial of `serials`.
    template <class Lines>
    void countSerials(const Lines& lines, int kind);
    int finishSave(const NewDocument& document, const CashRow& cash, const QByteArray& job,
                   const QByteArray& listedSince);
    // After the save's COMMIT: the log row `job` in a transaction of its own, then (`withCash`)
    // the cash rows, the lines and the document list read back. Gives the rows read back.
    int readBack(const NewDocument& document, const QByteArray& job, const QByteArray& listedSince, bool withCash);

    sqlite3* m_db = nullptr;
    Queries m_queries;
    QHash<QByteArray, sqlite3_stmt*> m_statements;
    double m_checksum = 0;  // what was read, so that no read can be left out
};

} // namespace bench
