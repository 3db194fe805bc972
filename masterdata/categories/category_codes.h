#pragma once

#include "common/functions/next_code.h"

#include <QString>

namespace rt {
class Transaction;
}

namespace masterdata {

// The next minor-category code under the major category `spdl`: three digits, "001" to "999".
common::CodeProposal nextMinorCategoryCode(rt::Transaction& transaction, const QString& spdl);

enum class CategoryUse { Unused, Used, Unknown };

// Whether products or minor categories name the major category `lbdm`. Unknown when the
// count cannot be read, which the callers treat as used: nothing is deleted on a guess.
CategoryUse majorCategoryUse(rt::Transaction& transaction, const QString& lbdm);

// Whether products name the minor category by the pair (major `spdl`, minor `lbdm`).
CategoryUse minorCategoryUse(rt::Transaction& transaction, const QString& spdl, const QString& lbdm);

// "该商品类别已使用，请检查商品信息", the refusal of a category that is in use.
void tellCategoryInUse();

// Reads the major- and minor-category drop-downs of an open product entry dialog (w_spxxlr)
// again, sorted by code; nothing when that dialog is not open. The dialog opened from the
// pickers is left as it is.
void reloadProductEntryCategoryLists();

} // namespace masterdata
