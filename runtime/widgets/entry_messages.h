#pragma once

#include <QString>

namespace rt::widgets {

// What the operator typed and the field did not take as typed is told in one voice, by the
// lists' cells and the window's own edits alike.

// `value` is no value of the field labelled `label` (empty: a field without a label).
void tellRefusedValue(const QString& value, const QString& label);
// A refused value told in the field's own words `message`.
void tellRefusal(const QString& message);
// A text put in (pasted) was longer than the field's `bytes` GBK bytes and was cut to them.
void tellTextCut(int bytes);

} // namespace rt::widgets
