#pragma once

#include "value/value.h"

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents {

// Whether an invoice kind prices its lines with tax: "普通票" and "增值税发票" do, every other
// kind (an empty one included) does not.
bool pricesWithTax(const QString& kpqk);

// The text `data` typed into `column` of `rows` as the column will hold it: a number rounded
// to the column's places, an emptied field (or a text the column refuses) null.
rt::Value typedValue(const rt::list::ListStore& rows, const QString& column, const QString& data);
// The same for a rule that reads what was typed as a number: an emptied field, or a text that
// is no number, as 0.
rt::Value typedValueOrZero(const rt::list::ListStore& rows, const QString& column, const QString& data);

} // namespace documents
