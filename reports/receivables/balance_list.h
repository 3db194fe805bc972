#pragma once

#include "common/balances/partner_balances.h"

namespace rt::list {
class ListControl;
class ListStore;
}

namespace reports {

// Empties the report work table t_yfkbb and commits; the reports' rows live in their lists.
void emptyBalanceWorkTable();

// Puts the computed rows into a report list, in their order, scrolling the list to each as it
// is added, and leaves the report's filter on it.
void showBalanceRows(rt::list::ListControl& control, common::BalanceReport report, const QList<common::BalanceRow>& rows);

// The rows of exactly the partner `name`.
void filterByName(rt::list::ListStore& list, const QString& name);
// The rows whose partner name contains `text`, whose % and _ stay wildcards.
void filterByNamePart(rt::list::ListStore& list, const QString& text);

} // namespace reports
