#pragma once

#include "value/value.h"

#include <QStringView>

#include <utility>
#include <vector>

namespace rt::list {
class ListStore;
}

namespace documents {

// itemchanged's answer for an edit that comes to a figure its line cannot hold: the typed text
// is refused and the cursor stays. The window tells nothing itself, so the list tells the text
// by its field's label, as it tells any text its column cannot take.
inline constexpr long kLineNotHeld = 1;

// itemchanged's answer for an edit whose values writeLine wrote (0: the typed text is taken) or
// could not write.
constexpr long lineWriteAnswer(bool written)
{
    return written ? 0 : kLineNotHeld;
}

using LineValue = std::pair<QStringView, rt::Value>;

// Writes the values an edit of line `row` comes to (its amount, prices, product texts) as one:
// false, and none of them written, when a column cannot hold its value (an amount too large
// for it). The edit is then refused (kLineNotHeld) and the line keeps the figures it had, which
// agree with each other.
[[nodiscard]] bool writeLine(rt::list::ListStore& rows, int row, const std::vector<LineValue>& values);

// Empties the serial ywdjmx_wb1 of line `row` to the empty text, as a refused double scan leaves
// it; a row the list does not hold changes nothing.
void emptySerial(rt::list::ListStore& rows, int row);

} // namespace documents
