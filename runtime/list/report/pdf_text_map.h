#pragma once

#include <QByteArray>
#include <QString>

namespace rt::list {

// Mends the maps from glyphs back to text (the ToUnicode CMaps) in a PDF Qt has written.
// Qt names a glyph by the first character the font maps to it, and the CJK face maps an
// ideograph and its radical (手 and ⼿, 一 and ⼀) or the space and the tab to one glyph: the
// text read from the page would be radicals and tabs, which no search for the ideograph or
// the space finds. The mended map names the character itself, written in the same number of
// bytes, so that nothing else in the file moves.
class PdfTextMap {
public:
    // The file's maps mended; false when it could not be read or written again.
    static bool mendFile(const QString& path);
    // The PDF's bytes with their maps mended; whatever is not a map stays as it is.
    static QByteArray mended(QByteArray pdf);
};

} // namespace rt::list
