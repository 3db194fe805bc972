#pragma once

#include "value/decimal.h"

namespace rt {

// A REAL that SQLite computed without a declared scale (sum(je), je - yk) as an exact
// decimal: its first 15 significant digits, the precision a double always keeps, with
// trailing zeros dropped. Every decimal of up to 15 digits that was stored as a double
// comes back as written, and the noise of double arithmetic (0.1 + 0.2 giving
// 0.30000000000000004) goes. NaN and infinities give 0.
Decimal decimalOfStoredReal(double value);

} // namespace rt
