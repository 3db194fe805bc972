#pragma once

#include <QDate>

struct sqlite3;

namespace bench {

// How much of the materials store and the concrete plant a generated database holds.
struct MaterialVolume {
    int materials = 500;
    int issueLines = 100000;    // ckdmx, five lines a note of ckd
    int receiptLines = 25000;   // zgdmx, five lines a note of zgd
    int productionRows = 100000;
};

// Fills the materials store and the plant's production on `db`, inside the caller's
// transaction, for the company of dwxx, over the days from `firstDay` to `lastDay`: ten
// material categories with their units, `volume.materials` materials, twenty suppliers,
// ten departments with the report order tjxh 1 to 10, a weighted-average price of every
// material for every month from the month before `firstDay` to the month after `lastDay`,
// the issue notes and provisional receipts spread evenly over the days, four concrete
// plants b1 to b4 and a fifth b5 among the warehouses, twenty concrete grades in cpxx and
// `volume.productionRows` production records in mrscb, each plant's share and each grade's
// as fixed arithmetic of the row number: the same days give the same rows. Every row goes
// in through the schema's own tables, their triggers firing. Exits the program with a
// message when SQLite refuses a statement.
void generateMaterialRows(sqlite3* db, const QDate& firstDay, const QDate& lastDay, const MaterialVolume& volume = {});

} // namespace bench
