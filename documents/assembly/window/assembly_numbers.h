#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::assembly {

// How the product splits and assemblies are numbered.

// CF20140411001 and ZZ20140411001, each counted in ywdj among the numbers of its own prefix
// on the date.
const DocumentNumberRule& splitNumbers();
const DocumentNumberRule& assemblyNumbers();
// Their views' stand-ins for a number not found: CF201404111, ZZ2024030512, unpadded and
// counted over every document of the date.
const DocumentNumberRule& splitViewNumbers();
const DocumentNumberRule& assemblyViewNumbers();

} // namespace documents::assembly
