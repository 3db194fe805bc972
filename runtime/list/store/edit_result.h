#pragma once

#include "value/value.h"

#include <optional>

namespace rt::list {

// A value a rule worked out for a column, which the column could not hold (an amount too large
// for it): `column` numbered from 1.
struct NotHeldValue {
    int column = 0;
    rt::Value value;
};

// What became of an edit a view handed to the store (AcceptText): taken into the
// row or refused; when refused, whether the focus may leave the cell anyway and
// whether the view shows its message about the refused value. An edit itemchanged refused
// after one of its writes found no room names what did not fit, rather than the text typed.
struct EditResult {
    bool accepted = false;
    bool focusMayMove = true;
    bool showMessage = false;
    std::optional<NotHeldValue> notHeld = {};
};

} // namespace rt::list
