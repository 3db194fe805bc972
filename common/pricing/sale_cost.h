#pragma once

#include "value/value.h"

#include <QString>

namespace common {

// The cost price a sales line takes for the product `spdm`: the largest stock cost over all
// warehouses, or the purchase price `yssj2` when that is 0 or the product has no stock row.
rt::Value saleCost(const QString& spdm, const rt::Value& yssj2);

} // namespace common
