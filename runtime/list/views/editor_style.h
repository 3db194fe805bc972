#pragma once

#include <QFont>
#include <QString>

namespace rt::list {

// The style sheet of the editors in a list: a thin border and no inner margin, so a line of
// text stays whole in fields as low as layouts make them (16 pixels for the usual 64 units).
// A style sheet drops a font's fallback families, so it names the face the kit chose.
QString compactEditorStyle(const QFont& face);

// The declarations of a style sheet rule that draw its editors in `face`.
QString editorFontRules(const QFont& face);

// The height a one-line field needs for a line of `face`, border included.
int oneLineFieldHeight(const QFont& face);

} // namespace rt::list
