#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFont;

namespace rt::list {

// Mends the maps from glyphs back to text (the ToUnicode CMaps) in a PDF Qt has written.
// Qt names a glyph by the lowest character the font maps to it, and the CJK face maps several
// characters to one glyph: an ideograph and its radical (手 and ⼿, 页 and ⻚), a simplified
// and a traditional form (户 and 戶), the space and the tab. The text read from the page would
// hold characters that were never printed, which no search for the printed ones finds. The
// mended map names the character printed, written in the same number of bytes, so that
// nothing else in the file moves.
class PdfTextMap {
public:
    // The character a glyph the map names by `code` stands for; `code` when no other is known.
    using TextOf = std::function<uint(uint code)>;

    // For the characters of `drawn`, printed in `font`: a character none of them is stands for
    // the one of them the font draws with the same glyph.
    static TextOf printedIn(const QString& drawn, const QFont& font);

    // The file's maps mended; false when it could not be read or written again.
    static bool mendFile(const QString& path, const TextOf& textOf);
    // The PDF's bytes with their maps mended; whatever is not a map stays as it is.
    static QByteArray mended(QByteArray pdf, const TextOf& textOf);
};

} // namespace rt::list
