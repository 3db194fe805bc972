#pragma once

#include <QDate>

namespace documents {
struct DocumentMember;
}

namespace documents::transfer {

// The warehouse transfer's values in the document-window family.
const DocumentMember& transferMember();

} // namespace documents::transfer
