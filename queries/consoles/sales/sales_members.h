#pragma once

#include "queries/consoles/frame/console_member.h"

#include <vector>

namespace queries {

// The consoles over sales, exchange and repair lines: the sales query with its four drop-downs
// and maker picker, the exchange query (no category, the current warehouse locking its
// warehouse) and the repair query with its category tree.
// w_cx_xs, w_cx_xshj and w_cx_wxd.
std::vector<ConsoleMember> salesMembers();

} // namespace queries
