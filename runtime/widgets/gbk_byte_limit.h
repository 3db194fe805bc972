#pragma once

#include <QString>

namespace rt::widgets {

// Fits a text the operator has just changed into `bytes` GBK bytes, the width of a char
// column, as a character limit cuts an insertion: characters are taken away just before
// `cursor` (what was typed or pasted last), the rest stays; `cursor` moves with the cut.
// False, and nothing changed, when the text already fits or `bytes` is 0 (no limit).
bool fitToGbkBytes(QString& text, int& cursor, int bytes);

// How many characters one change put into a text that showed `before` and shows `after`:
// what lies between the two texts' common start and common end. More than one is a paste
// (or an input method's phrase), which a cut is told of; a single key is simply not taken.
int charactersPutIn(const QString& before, const QString& after);

} // namespace rt::widgets
