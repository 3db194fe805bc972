#pragma once

#include "console_member.h"

#include <vector>

namespace queries {

// The members of the console frame: the transfer, price-adjustment and stock-count queries and
// the receipt, other-expense and other-income queries.
// w_cx_ckdb, w_cx_jhtj, w_cx_cktz, w_cx_sk, w_cx_fk_qtfy and w_cx_sk_qtfy.
std::vector<ConsoleMember> frameMembers();

} // namespace queries
