#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::stock_count {

// How the opening stocks are numbered; their payment rows are numbered as a purchase's.

// QC-140411001, counted in ywdj among the numbers of the date that begin with "QC".
const DocumentNumberRule& openingNumbers();

} // namespace documents::stock_count
