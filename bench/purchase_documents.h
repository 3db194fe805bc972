#pragma once

#include "sales_floor.h"

namespace bench {

// New purchases of handsets for the saves measured: `handsets` handset products of the
// database (codes SJ…), one a line at its purchase price, each with a serial no line holds
// ("<stem>-<n>"), bought from the supplier of the database's first purchase and half paid;
// `base` gives the number, day, operator, warehouse and account.
NewPurchase handsetPurchase(sqlite3* db, const NewDocument& base, int handsets, const QByteArray& stem);

} // namespace bench
