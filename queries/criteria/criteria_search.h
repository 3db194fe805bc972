#pragma once

#include "list/instance/one_off_query.h"

#include <QString>

namespace rt::list {
class ListControl;
}

namespace queries {

// A console's search: shows the notice "查询中....." while it runs, retrieves the list once
// with `query` on the list's own statement (which the list keeps), in place of the rows it
// showed, and closes the notice whatever the outcome. A statement the database refuses
// leaves the list empty and is reported as the list reports any database error. The rows,
// or -1.
int runCriteriaSearch(rt::list::ListControl& list, const rt::list::OneOffQuery& query,
                      const QString& notice = QStringLiteral("查询中....."));

} // namespace queries
