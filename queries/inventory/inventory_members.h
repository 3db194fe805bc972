#pragma once

#include "queries/consoles/frame/console_member.h"

#include <vector>

namespace queries {

// The other stock-in, material issue and opening stock queries w_cx_cprk, w_cx_lyd and
// w_cx_qckc: consoles over the lines of one document kind of v_cx_ywdj, by date range,
// department, warehouse, product name (equal, or contained with "模糊查询"), model, serial,
// document number and handler; in the detail view one row a line, in the grouped view one row
// a department and product name.
std::vector<ConsoleMember> inventoryMembers();

} // namespace queries
