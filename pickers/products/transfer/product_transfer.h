#pragma once

#include <QString>
#include <QStringView>

namespace rt {
class Window;
}

namespace pickers {

enum class TransferOutcome {
    Written,
    NoRule,          // the window takes no products into that line list
    NoLineList,      // the window lacks the line list, or shows it read-only
    NoCurrentLine,   // the rule only fills the current line, and there is none
    ProductMissing,  // the product's spxx row cannot be read: nothing is written
    AlreadyOnLines,  // the rule takes a product once, and a line holds it: nothing is written
    NotHeld,         // the line cannot hold a figure the product comes to: told, nothing is written
};

// Writes the product `spdm` into the line list `lines` of `host` by the rule the host gives
// for that list (a host that is no product-line host takes nothing): the line is chosen, the prices, descriptions and amount are set, and the
// host is told its lines changed. `host` is the window that opened the picker; a window found
// by name that did not ask gets nothing. Values are set straight into the list, so the
// document's own item-changed handling does not run for them.
TransferOutcome transferProduct(rt::Window* host, QStringView lines, const QString& spdm);

} // namespace pickers
