#include "box_text.h"

#include "ink.h"
#include "kept_texts.h"
#include "text_layout.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rt::text_paint::box_text {
namespace {

using Use = KeptTextKey::Use;

constexpr int kTaken = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine | Qt::TextWordWrap;

// Whether drawText lays the text out as the kept layouts do: left to right, in one run of
// its length (U+009C starts a shorter variant of it), its font without lines that drawText
// draws after every line of the text, on a painter that is not scaled or turned.
bool laysOutAlike(const QPainter& painter, const QString& text, int flags)
{
    if ((flags & ~kTaken) || (flags & Qt::AlignAbsolute) || painter.layoutDirection() == Qt::RightToLeft)
        return false;
    if (painter.transform().type() > QTransform::TxTranslate)
        return false;
    const QFont& font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    for (const QChar c : text)
        if (c.unicode() == 0x9c)
            return false;
    return !text.isRightToLeft();
}

// What drawText lays out in place of the text: carriage returns and tabs are spaces, a line
// feed a space on a single line and a line break otherwise.
QString asLaidOut(const QString& source, bool singleLine)
{
    QString text = source;
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t' || (singleLine && c == u'\n'))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

// How drawText sets the lines of a text in a box: a line as wide as it needs on a single
// line, else as wide as the box, lines until they fill the box's height. Left to right: the
// texts that lay out otherwise are left to drawText (laysOutAlike).
LineSetting lineSettingOf(const QSizeF& box, int flags)
{
    LineSetting setting;
    setting.alignment = flags & Qt::AlignJustify ? Qt::AlignJustify : Qt::AlignLeft;
    if (flags & Qt::TextWordWrap)
        setting.lineWidth = std::max<qreal>(0, box.width());
    setting.height = box.height();
    return setting;
}

// The text laid out as drawText lays it out, with the ink of a single line where known.
KeptText layOut(const QFont& font, const QString& source, const LineSetting& setting, bool singleLine,
                GreyFonts& greyFonts)
{
    KeptText kept(layOutText(asLaidOut(source, singleLine), font, setting));
    if (kept.layout->lineCount() == 1)
        kept.ink = knownInkOf(*kept.layout, font, greyFonts);
    return kept;
}

// Drawn as drawText draws it, clipped to the box where its lines leave it, and to `cut` as
// well where one is given. A single line whose glyphs stay inside the clips is drawn without
// them: what it leaves on the page is the same.
void drawKept(QPainter& painter, const KeptText& kept, const QRectF& box, int flags, const QRectF* cut)
{
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = box.height() - kept.height;
    else if (flags & Qt::AlignVCenter)
        top = (box.height() - kept.height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = box.width() - kept.width;
    else if (flags & Qt::AlignHCenter)
        left = (box.width() - kept.width) / 2;
    const auto across = [&](const QTextLine& line) {
        if (flags & Qt::AlignRight)
            return box.width() - line.horizontalAdvance();
        if (flags & Qt::AlignHCenter)
            return (box.width() - line.horizontalAdvance()) / 2;
        return qreal(0);
    };
    bool clipToBox = !box.contains(QRectF(box.x() + left, box.y() + top, kept.width, kept.height));
    bool clipToCut = cut != nullptr;
    if (kept.ink && (clipToBox || clipToCut)) {
        const QRectF ink = kept.ink->translated(box.x() + across(kept.layout->lineAt(0)), box.y() + top);
        clipToBox = clipToBox && !staysInside(painter, ink, box);
        clipToCut = clipToCut && !staysInside(painter, ink, *cut);
    }
    if (clipToBox || clipToCut) {
        painter.save();
        if (clipToCut)
            painter.setClipRect(*cut, Qt::IntersectClip);
        if (clipToBox)
            painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < kept.layout->lineCount(); ++i) {
        const QTextLine line = kept.layout->lineAt(i);
        line.draw(&painter, QPointF(box.x() + across(line), box.y() + top));
    }
    if (clipToBox || clipToCut)
        painter.restore();
}

QString wholeCharactersOf(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
        ends.push_back(at);
    // Advances grow with the length: the last end that fits is found by halving.
    const auto fitting = std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) {
        return metrics.horizontalAdvance(text.left(end)) <= width;
    });
    return fitting == ends.begin() ? QString() : text.left(*(fitting - 1));
}

// What `texts` keeps of the text in `font` on the painter's device, made by `make` the first time.
template <typename Make>
const KeptText& kept(KeptTexts& texts, const QPainter& painter, Use use, const QString& text, const QFont& font,
                     const QSizeF& box, int flags, Make&& make)
{
    return texts.find(KeptTexts::keyOn(painter, use, text, font, box, flags), std::forward<Make>(make));
}

} // namespace

bool keepsLayouts(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

void draw(KeptTexts& texts, QPainter& painter, const QRectF& box, int flags, const QString& text, const QRectF* cut)
{
    if (!keepsLayouts(painter) || !laysOutAlike(painter, text, flags)) {
        if (cut) {
            painter.save();
            painter.setClipRect(*cut, Qt::IntersectClip);
        }
        painter.drawText(box, flags, text);
        if (cut)
            painter.restore();
        return;
    }
    if (text.isEmpty())
        return;
    // Kept by what the layout is made of: the text, whether its line feeds are spaces, and
    // the room for its lines (a wrapped line's width, the box's height).
    const LineSetting setting = lineSettingOf(box.size(), flags);
    const bool singleLine = flags & Qt::TextSingleLine;
    const QFont& font = painter.font();
    const KeptText& laid = kept(texts, painter, Use::BoxText, text, font, QSizeF(setting.lineWidth, setting.height),
                                flags & (Qt::TextSingleLine | Qt::AlignJustify),
                                [&] { return layOut(font, text, setting, singleLine, texts.greyFonts()); });
    drawKept(painter, laid, box, flags, cut);
}

qreal advance(KeptTexts& texts, const QPainter& painter, const QFont& font, const QString& text)
{
    if (!keepsLayouts(painter))
        return QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    return kept(texts, painter, Use::Advance, text, font, QSizeF(), 0, [&] {
               KeptText measured;
               measured.width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
               return measured;
           }).width;
}

qreal wrappedHeight(KeptTexts& texts, const QPainter& painter, const QFont& font, const QRectF& box, int flags,
                    const QString& text)
{
    const QFontMetricsF metrics(font, painter.device());
    if (!keepsLayouts(painter))
        return metrics.boundingRect(box, flags, text).height();
    return kept(texts, painter, Use::WrappedBounds, text, font, box.size(), flags, [&] {
               KeptText measured;
               measured.height = metrics.boundingRect(QRectF(QPointF(0, 0), box.size()), flags, text).height();
               return measured;
           }).height;
}

QString wholeCharactersWithin(KeptTexts& texts, const QPainter& painter, const QFont& font, const QString& text,
                              qreal width)
{
    if (!keepsLayouts(painter))
        return wholeCharactersOf(QFontMetricsF(font, painter.device()), text, width);
    return kept(texts, painter, Use::WholeCharacters, text, font, QSizeF(width, 0), 0, [&] {
               KeptText measured;
               measured.text = wholeCharactersOf(QFontMetricsF(font, painter.device()), text, width);
               return measured;
           }).text;
}

} // namespace rt::text_paint::box_text
