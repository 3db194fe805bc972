#pragma once

#include "queries/consoles/frame/console_member.h"

namespace queries {

// The money flow query w_cx_xjwl: every row of the cash journal, narrowed by partner, account,
// handler, subject, remark, subject category and one of the four kinds, ordered by date when a
// condition applies.
ConsoleMember moneyFlowMember();

} // namespace queries
