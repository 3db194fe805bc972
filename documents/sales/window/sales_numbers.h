#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::sales {

// How the sales documents are numbered.

// XS20140411001, counted in ywdj among the XS numbers of the date.
const DocumentNumberRule& documentNumbers();
// The view's stand-in for a number it did not find: XS201305038, the sequence unpadded and
// counted over every document of the date whatever its number.
const DocumentNumberRule& viewNumbers();

} // namespace documents::sales
