#pragma once

#include "documents/family/numbering/document_number_rule.h"

namespace documents::stock_records {

// How the transfer records and stock adjustments are numbered: each counted in its own table
// (ckdb, kctz) among the numbers of its prefix on the date. Counted among the documents,
// every record of a day would take the same number.

// CKDB20140411001, counted in ckdb.
const DocumentNumberRule& transferRecordNumbers();
// KCTZ20140411001, counted in kctz.
const DocumentNumberRule& adjustmentNumbers();

} // namespace documents::stock_records
