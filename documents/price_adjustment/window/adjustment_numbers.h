#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::price_adjustment {

// How the purchase price adjustments are numbered.

// TC20140411001, counted in ywdj among the TC numbers of the date.
const DocumentNumberRule& documentNumbers();

} // namespace documents::price_adjustment
