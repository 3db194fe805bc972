#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::repair {

// How the repairs are numbered.

// WX140411001, counted in ywdj among the WX numbers of the date.
const DocumentNumberRule& documentNumbers();

// WX-140411001 of the repair view (opened by number), counted in ywdj among every WX number of
// the date, the repair window's own included.
const DocumentNumberRule& viewDocumentNumbers();

} // namespace documents::repair
