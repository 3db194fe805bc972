#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::exchange {

// How the handset exchanges are numbered.

// HJ-140411001, counted in ywdj among the HJ- numbers of the date.
const DocumentNumberRule& documentNumbers();

} // namespace documents::exchange
