#pragma once

namespace rt::list {

// What became of an edit a view handed to the store (AcceptText): taken into the
// row or refused; when refused, whether the focus may leave the cell anyway and
// whether the view shows its message about the refused value.
struct EditResult {
    bool accepted = false;
    bool focusMayMove = true;
    bool showMessage = false;
};

} // namespace rt::list
