#pragma once

#include "db/procedure_result.h"
#include "value/value.h"

#include <QList>

namespace rt {
class Transaction;
}

namespace masterdata {

// The database procedures of the materials store, registered on `transaction`:
//
//   p_getyldj(ny, syny, jsrq, ksrq, gsdm)  the weighted-average prices of month ny for company
//                                          gsdm: its rows of yldj replaced (see p_getyldj)
//   p_ylkc(rq, gsdm)                       the stock of every material as of rq (rows)
//   p_ylkcbb(rq, lastrq, gsdm)             the monthly material report's rows in t_ylkcbb
void registerMaterialProcedures(rt::Transaction& transaction);

// The price of a material in month ny is the value of its opening stock at the month
// before's price and of its receipts (yyyy-mm-dd ksrq to jsrq, both days included) over
// their quantity, rounded to 6 places. A material without receipts keeps the month before's
// price; one with neither gets no row. A price of an empty stock is none either.
rt::ProcedureResult p_getyldj(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// One row per material: category name, code, name, unit code and the quantity received less
// the quantity issued up to the end of day rq, for company gsdm; ordered by code.
rt::ProcedureResult p_ylkc(rt::Transaction& transaction, const QList<rt::Value>& arguments);

// Replaces t_ylkcbb with one row per material for company gsdm and the days lastrq to rq
// ("yyyy.mm.dd", both included): the stock before lastrq, the period's receipts and their
// amount, its issues, and the closing stock.
rt::ProcedureResult p_ylkcbb(rt::Transaction& transaction, const QList<rt::Value>& arguments);

} // namespace masterdata
