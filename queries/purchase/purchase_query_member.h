#pragma once

#include "queries/consoles/frame/console_member.h"

namespace queries {

// 进货查询 w_cx_jhd: the purchase and purchase-return lines by date range, supplier, warehouse,
// product (equal, or contained with "模糊查询"), maker, model, note, handler, category, serial,
// and only the serials not yet sold; a double-click on a purchase line shows its receipt.
ConsoleMember purchaseQueryMember();

} // namespace queries
