#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::repair {

// How the repairs are numbered.

// WX140411001, counted in ywdj among the WX numbers of the date.
const DocumentNumberRule& documentNumbers();

} // namespace documents::repair
