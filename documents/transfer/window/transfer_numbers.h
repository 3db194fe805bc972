#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::transfer {

// How the warehouse transfers are numbered.

// CKDB140411001, counted in ywdj among the CKDB numbers of the date.
const DocumentNumberRule& documentNumbers();

} // namespace documents::transfer
