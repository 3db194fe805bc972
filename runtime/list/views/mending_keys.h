#pragma once

class QKeyEvent;

namespace rt::list {

// Whether a key pressed in a field's editor changes its text, as the operator mending a refused
// text does: a character typed, a deletion, a cut, a paste, an undo. A modifier pressed alone,
// an access key (Alt held), a move of the caret and the keys that leave the field do not.
bool mendsText(const QKeyEvent& event);

} // namespace rt::list
