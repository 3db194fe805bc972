#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::stock_count {

// How the stock counts are numbered; their payment rows are numbered as a stock-in's.

// PD-140411001, counted in ywdj among every number of the date that begins with "PD".
const DocumentNumberRule& countNumbers();

} // namespace documents::stock_count
