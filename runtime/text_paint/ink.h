#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>

#include <optional>

class QPainter;
class QTextLayout;

namespace rt::text_paint {

// Where the glyphs of a laid-out text fall, from the layout's origin: the union of the
// boxes of their outlines, each widened to whole pixels.
QRectF inkOf(const QTextLayout& layout);

// Which fonts shade their glyphs in grey: a colour filter for the screen's subpixels shades
// coloured pixels beside the outlines. Asked of each font once, by drawing in it, and kept by
// what keeps the layouts drawn in those fonts (KeptTexts), which clears it with them; forgotten
// all at once at kCapacity fonts, where a program draws in some tens.
class GreyFonts {
public:
    static constexpr qsizetype kCapacity = 256;

    bool shadesInGrey(const QFont& font);
    qsizetype size() const { return m_known.size(); }
    void clear() { m_known.clear(); }

private:
    QHash<QFont, bool> m_known;
};

// The ink of a text in `font` where the pixels it shades are known from it: glyphs shaded in
// grey, neither emboldened nor slanted beyond their outlines by the painter (a colour
// filter's spread and a bold or slant the face lacks shade pixels beside the boxes).
std::optional<QRectF> knownInkOf(const QTextLayout& layout, const QFont& font, GreyFonts& fonts);

// Whether a text whose known ink is `ink` leaves every pixel outside `clip` as it is, both
// where `painter` draws: each pixel it shades lies inside the pixels a raster painter clips
// `clip` to. Such a text drawn without the clip draws what it would draw with it, and a clip
// costs a raster painter as much as a short text. Known only on a painter that is moved at
// most, on a device of one pixel a point.
bool staysInside(const QPainter& painter, const QRectF& ink, const QRectF& clip);

} // namespace rt::text_paint
