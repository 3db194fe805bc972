#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::repair {

// How the repairs are numbered.

// WX140411001, counted in ywdj among the WX numbers of the date.
const DocumentNumberRule& documentNumbers();
// The view's stand-in for a number it did not find and its date edits: WX-140411001, counted
// in ywdj among every number of the date that begins with "WX".
const DocumentNumberRule& viewNumbers();

} // namespace documents::repair
