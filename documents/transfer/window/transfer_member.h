#pragma once

#include <QDate>

namespace documents {
struct DocumentMember;
}

namespace documents::transfer {

// The warehouse transfer's values in the document-window family.
const DocumentMember& transferMember();
// The due date of a transfer dated `date`: the 28th of its month.
QDate dueDateOf(const QDate& date);

} // namespace documents::transfer
