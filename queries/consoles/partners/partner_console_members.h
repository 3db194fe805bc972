#pragma once

#include "queries/consoles/frame/console_member.h"

#include <vector>

namespace queries {

// The consoles over the older customer and supplier files, w_cx_khxx and w_cx_gysxx: dialogs
// that read every row once at opening and narrow the rows held by the filled fields, matched
// as text; the customers by name (contained or equal), person in charge, tax number, address
// and salesperson, their heading click sorting; the suppliers by code, name, person in charge
// and tax number, each equal. No window opens the supplier console.
std::vector<ConsoleMember> partnerConsoleMembers();

} // namespace queries
