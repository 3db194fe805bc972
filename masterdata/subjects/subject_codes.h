#pragma once

#include "common/functions/next_code.h"

#include <QString>

namespace rt {
class Transaction;
}

namespace masterdata {

// The code of a new subject category: three digits after the greatest stored one ("001" for
// the first); none once "999" is taken.
common::CodeProposal nextCategoryCode(rt::Transaction& transaction);

// The code of a new subject of the category: the category code without its blanks followed by
// three digits after the greatest of the category's stored subjects ("001001" for the first
// of "001"), four digits and more after "999" ("0011000"), as long as the code fits kmdm.
common::CodeProposal nextSubjectCode(rt::Transaction& transaction, const QString& category);

} // namespace masterdata
