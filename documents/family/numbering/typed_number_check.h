#pragma once

#include <QString>
#include <QStringView>

namespace rt::list {
class ListStore;
}

namespace documents {

// The number the windows retrieve their lists with where they hold no document: never given to
// a document, so that no window opens one for another.
QString noDocumentNumber();
// What a save of a document under that number says: the number refused, named as typed.
QString noDocumentNumberRefusal();
// Whether the header row 1 of `header` may be stored under its number: any number but that one,
// which only a document an older database stored under it keeps.
bool numberStorable(const rt::list::ListStore& header);

// The number held in `column` of `form` at `row`, as typed, without the blanks at its ends: a
// save trims it before its checks, so the header, its lines and its cash rows all store one
// number and a number of blanks only is empty. A null stays null; a row already trimmed is
// left unmodified.
void trimTypedNumber(rt::list::ListStore& form, int row, QStringView column);

// The test of a document number typed into a header: 1 refuses it (a stored document of any
// kind has it, the document's own stored one included: "该单据号码已存在!请检查!", or it
// cannot be tested), 0 takes it. The number is compared without the blanks at its ends.
long checkTypedNumber(const QString& typed);

// The same test of a number typed into a form, against the numbers stored in `table`.`column`
// (the member's own constants, never outside input).
long checkTypedNumberIn(const QString& typed, const QString& table, const QString& column);

} // namespace documents
