#pragma once

#include <QDate>
#include <QString>

namespace bench {

// How much a generated database holds. The defaults are the scale the document windows
// are measured at: three years of a busy shop.
struct DocumentVolume {
    int documents = 100000;
    int lines = 1000000;
    int products = 2000;
    int customers = 400;
    int suppliers = 100;
    // The three years up to the day the database is made, so that the sales window's list of
    // the last 90 days holds as many sales on any day it is made.
    QDate lastDay = QDate::currentDate();
    QDate firstDay = lastDay.addYears(-3).addDays(1);
};

// What the benchmarks read of a generated database.
struct GeneratedDocuments {
    int documents = 0;
    int lines = 0;
    int serialLines = 0;
    int cashRows = 0;
    int sales = 0;
};

// Builds a new database file at `path` (an existing file is replaced) from the schema files
// through the schema installer, then fills it in one transaction of prepared statements:
// the warehouses, accounts, staff, partners and products, and `volume.documents` documents
// with `volume.lines` lines spread evenly over the days from `firstDay` to `lastDay`. The
// first documents are opening stock; then purchases, sales, both returns, transfers, stock
// counts, other stock-ins, material issues, quotations, repairs and handset exchanges, each
// numbered as the number rule numbers its kind; the opening stock's lines are also the
// opening-stock records qckc. Handsets carry a serial number on every line
// (purchased and opening serials are sold, returned and exchanged later); sales and purchases
// carry their receipt or payment rows in xjdj, and yk follows from them; other expense and
// other income rows by subject follow, one for every 50 documents; then the partners' and
// accounts' opening balances qcysk and qcyhzh. The stock triggers fire on every line. The
// materials store and the plant's production follow over the same days (material_rows.h),
// touching none of the rows before them. The same volume and days always give the same
// database. Exits the program with a message when SQLite refuses a statement.
GeneratedDocuments generateDocuments(const QString& path, const DocumentVolume& volume = {});

} // namespace bench
