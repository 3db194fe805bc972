#pragma once

#include <QDate>

namespace documents {
struct DocumentMember;
}

namespace documents::transfer {

// The warehouse transfer's values in the document-window family.
const DocumentMember& transferMember();
// The view w_ckdb_pl_v: the transfer's values on the view's own design.
const DocumentMember& transferViewMember();

} // namespace documents::transfer
