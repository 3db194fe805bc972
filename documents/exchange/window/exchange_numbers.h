#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::exchange {

// How the handset exchanges are numbered.

// HJ-140411001, counted in ywdj among the HJ- numbers of the date.
const DocumentNumberRule& documentNumbers();

// The receipt row's cash numbers, SK20140411001: the sequence counted among the documents of
// the date in ywdj whose number begins with SK, then raised past the receipt numbers of xjdj.
const DocumentNumberRule& receiptNumbers();

} // namespace documents::exchange
