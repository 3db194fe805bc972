#pragma once

#include <QString>

namespace rt::widgets {

// Fits a text the operator has just changed into `bytes` GBK bytes, the width of a char
// column, as a character limit cuts an insertion: characters are taken away just before
// `cursor` (what was typed or pasted last), the rest stays; `cursor` moves with the cut.
// False, and nothing changed, when the text already fits or `bytes` is 0 (no limit).
bool fitToGbkBytes(QString& text, int& cursor, int bytes);

} // namespace rt::widgets
