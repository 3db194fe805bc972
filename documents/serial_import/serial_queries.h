#pragma once

#include "value/value.h"

#include <QString>

#include <optional>

namespace documents::serial_import {

// The product of the purchase receipt lines (kind 1) that carry exactly this serial; none when
// no such line has a product, when they name several products, or when it cannot be read.
std::optional<QString> receivedProduct(const QString& serial);

// The price zkdj the serial was sold at (its sales lines, kind 2, matched by equality: the
// return's own serial entry matches a typed part, which a whole serial shared with a longer one
// would make ambiguous); none when it was never sold, when it was sold at several prices or
// under several products, or when it cannot be read.
std::optional<rt::Value> soldPrice(const QString& serial);

// What an imported line takes from the product master.
struct ImportedProduct {
    rt::Value yssj1;  // sale price
    rt::Value yssj2;  // purchase price
    rt::Value spmc, xh, dw, gg;
};

// The spxx row of `spdm`; none when there is no such row or it cannot be read.
std::optional<ImportedProduct> readImportedProduct(const QString& spdm);

} // namespace documents::serial_import
