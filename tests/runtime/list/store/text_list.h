#pragma once

#include "list/expr/function_registry.h"
#include "list/store/list_store.h"

#include <QString>

#include <memory>

namespace rt::list::test {

// A store on a definition given as text (read and checked, no children).
std::unique_ptr<ListStore> storeOf(const QString& text, const rt::expr::FunctionRegistry* functions = nullptr,
                                   const QString& name = QStringLiteral("d_test"));

// Five products with the columns spdm, spmc, sl, dj, lx, rq, zjm, bz and the
// computed fields total (sum of sl for all) and amount (sl * dj):
//   1 A001 诺基亚手机    sl 2.5   dj 100.00  lx 1  2021-03-15  NJYSJ  "备注~1"
//   2 A002 摩托罗拉      sl 1     dj 1999.99 lx 2  2021-03-16  MTLL   null
//   3 B001 华为          sl null  dj 0.50    lx 1  null        HW     "50%"
//   4 b002 Apple iPhone  sl 3     dj 10.00   lx 3  2020-12-31  apple  it's "x"
//   5 C001 三星          sl 4     dj 20.00   lx 2  2021-01-10  SX     ""
QString productListText();

// The spdm of every primary row, in order, joined by ','.
QString codes(const ListStore& store);

} // namespace rt::list::test
