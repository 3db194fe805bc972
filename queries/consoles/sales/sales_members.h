#pragma once

#include "queries/consoles/frame/console_member.h"

namespace queries {

// The consoles over sales, exchange and repair lines: the sales query with its four drop-downs
// and maker picker, the exchange query (no category, the current warehouse locking its
// warehouse) and the repair query with its category tree.
const ConsoleMember& salesQuery();      // w_cx_xs
const ConsoleMember& exchangeQuery();   // w_cx_xshj
const ConsoleMember& repairQuery();     // w_cx_wxd

} // namespace queries
