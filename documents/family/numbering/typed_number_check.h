#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents {

// The test of a document number typed into the header form `header` at `row`: 1 refuses it
// (a stored document of any kind has it: "该单据号码已存在!请检查!", or it cannot be
// tested), 0 takes it. The row's own stored number is no other document's, so a document
// may be given its number back.
long checkTypedNumber(const rt::list::ListStore& header, int row, const QString& typed);

// The same test of a number typed into `column` of `form`, against the numbers stored in
// `table`.`column` (the member's own constants, never outside input).
long checkTypedNumberIn(const rt::list::ListStore& form, int row, const QString& typed, const QString& table,
                        const QString& column);

} // namespace documents
