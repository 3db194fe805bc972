#pragma once

#include "transaction.h"

namespace rt {

// The program's one transaction, which every window, list and function shares. It
// exists from the first call to the end of the program and starts disconnected, with
// the session procedures registered. Tests make Transactions of their own instead.
Transaction& sqlca();

} // namespace rt
