#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::stock_in {

// How the other stock-ins are numbered.

// CR-140411001 (the operator's uid, empty here, stands between "CR" and "-"), counted in ywdj
// among every number of the date that begins with "CR".
const DocumentNumberRule& documentNumbers();

} // namespace documents::stock_in
