#pragma once

#include "query_condition_text.h"

namespace rt::list {
class ListControl;
}

namespace common {

// Retrieves `list` once with `condition` added to its own SELECT, "WHERE (its own) AND
// (condition)", under the notice "正在读取数据......" and with its drawing held until the rows
// are in. The list's SELECT is the same afterwards. A statement the database refuses reads
// nothing: the operator is told why and the list keeps its rows. An empty condition does
// nothing. The rows retrieved, or -1.
int retrieveWithCondition(rt::list::ListControl& list, const QueryConditionText& condition);

} // namespace common
