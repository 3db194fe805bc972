#pragma once

#include <QString>

class QLineEdit;

namespace rt::widgets {

// A NUL character put into a text (a paste may carry one) is no character an operator types:
// the database would keep it, and whoever reads the text there stops at it.

// Takes the NUL characters out of `text`; `cursor` moves back by those before it. False, and
// nothing changed, when there were none.
bool dropNulCharacters(QString& text, int& cursor);
// Takes NUL characters out of what the operator types or pastes into `edit` (a drop-down's edit).
void keepNulCharactersOut(QLineEdit& edit);

} // namespace rt::widgets
