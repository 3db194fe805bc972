#pragma once

#include <QDate>
#include <QString>

namespace documents {
struct DocumentNumberRule;
}
namespace rt::list {
class ListControl;
}

namespace documents::stock_records {

// A new record's number for the working date, the working date and the operator as handler.
void startNumberedRecord(rt::list::ListControl& form, const DocumentNumberRule& rule);

// A typed date (its first ten characters, "yyyy-mm-dd") gives the record a new number for that
// date, also a stored one; another text changes nothing.
void renumberForTypedDate(rt::list::ListControl& form, const DocumentNumberRule& rule, const QString& typed);

} // namespace documents::stock_records
