#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// The SQL the sales window's operations run, run by a plain SQLite client on its own
// connection with statements prepared once: the floor the window's paths are measured
// against.
class SalesFloor {
public:
    // The SELECTs of the sales window's lists, as their definitions hold them, with their
    // arguments named as there.
    struct Queries {
        QString header;      // :djhm
        QString plainLines;  // :ysdh
        QString taxedLines;  // :ysdh
        QString receipts;    // :djhm
    };

    SalesFloor(const QString& path, const Queries& queries);
    ~SalesFloor();
    SalesFloor(const SalesFloor&) = delete;
    SalesFloor& operator=(const SalesFloor&) = delete;

    // The number rule's two reads for the sales number of `day`: the count of the day's
    // "XS" numbers, then the day's stored numbers, and the first free sequence after the
    // count.
    QByteArray proposeSaleNumber(const QDate& day);

    // Reads the header of `djhm`, then its lines by the layout its invoice kind selects,
    // then its cash rows, every column of every row; gives the rows read.
    int loadSale(const QByteArray& djhm);

    sqlite3* db() const { return m_db; }

private:
    // Steps through the rows of `statement` bound to `key`, reading every column; gives
    // the rows read and leaves column `keep` of the first row in `kept`.
    int readAll(sqlite3_stmt* statement, const QByteArray& key, int keep = -1, QByteArray* kept = nullptr);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_header = nullptr;
    sqlite3_stmt* m_plainLines = nullptr;
    sqlite3_stmt* m_taxedLines = nullptr;
    sqlite3_stmt* m_receipts = nullptr;
    int m_invoiceKindColumn = -1;
    double m_checksum = 0;  // what was read, so that no read can be left out
    sqlite3_stmt* m_countOfDay = nullptr;
    sqlite3_stmt* m_numbersOfDay = nullptr;
};

} // namespace bench
