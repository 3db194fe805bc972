#pragma once

#include "value/value.h"

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents::stock_records {

// Writes the name (spdm_1) and model (spdm_2) of product `code` into the form's row; empty
// when no product has the code.
void showProductNames(rt::list::ListStore& form, int row, const QString& code);

} // namespace documents::stock_records
