#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include "ink.h"
#include "text_layout.h"

#include <memory>
#include <optional>
#include <utility>
#include <unordered_map>

class QObject;
class QPainter;

namespace rt::text_paint {

// What is kept of a text laid out or measured for a screen: its layout (none for a text only
// measured), ready to be drawn again without being shaped again, and the measures its drawing
// needs.
struct KeptText : LaidOutText {
    KeptText() = default;
    explicit KeptText(LaidOutText laid) : LaidOutText(std::move(laid)) {}

    QString text;                // a text made from the key's: a start of it that fits
    std::optional<QRectF> ink;   // of a single line, from the layout's origin, where known (ink.h)
};

// What a kept text is made of: the text, the font and the resolution and pixel ratio of the
// device it is drawn on, the rule it is laid out or measured by (a grid's cell line and a
// page's text are laid out by rules of their own), and the room and flags that rule reads.
struct KeptTextKey {
    enum class Use { CellLine, BoxText, Advance, WholeCharacters, WrappedBounds };

    Use use;
    QString text;
    QFont font;
    QSizeF box;
    int flags = 0;
    int dotsPerInch = 0;
    qreal pixelRatio = 1;

    bool operator==(const KeptTextKey& other) const = default;
};

// The texts laid out for the screen, kept by text, font, device, box and flags: a grid
// paints the same values again and again (a scroll, the current row moving, a search that
// finds the same rows again, the same dates, names and kinds down a column), a report's
// pages show the same headings, dates and names on page after page and search after search,
// and shaping and measuring a text is most of what drawing it costs.
//
// Owned by what paints from it: a grid's delegate keeps its cells' texts, a report preview
// its pages' texts, a page drawn for neither keeps its own while it is drawn. Bounded: it
// forgets everything when it holds kCapacity texts (a screen shows some hundreds at a time),
// and its owner clears it when the application's fonts change (clearOnFontChanges), when the
// kept layouts would draw in faces that are gone. It goes with its owner.
class KeptTexts {
public:
    static constexpr size_t kCapacity = 4096;

    KeptTexts();
    ~KeptTexts();
    KeptTexts(const KeptTexts&) = delete;
    KeptTexts& operator=(const KeptTexts&) = delete;

    // The kept text of the key, made by `make` the first time it is asked for. The reference
    // holds until the next call.
    template <typename Make>
    const KeptText& find(const KeptTextKey& key, Make&& make)
    {
        if (const auto known = m_kept.find(key); known != m_kept.end())
            return known->second;
        return keep(key, make());
    }

    // A key for a text in `font` on the painter's device.
    static KeptTextKey keyOn(const QPainter& painter, KeptTextKey::Use use, const QString& text, const QFont& font,
                             const QSizeF& box, int flags);

    // Which of the fonts its texts are drawn in shade in grey (knownInkOf), kept and cleared
    // with the texts.
    GreyFonts& greyFonts() { return m_greyFonts; }

    size_t size() const { return m_kept.size(); }
    void clear();

private:
    struct KeyHash {
        size_t operator()(const KeptTextKey& key) const;
    };

    const KeptText& keep(const KeptTextKey& key, KeptText text);

    std::unordered_map<KeptTextKey, KeptText, KeyHash> m_kept;
    GreyFonts m_greyFonts;
};

// Clears `texts` whenever the application's fonts change, for as long as `owner` lives.
void clearOnFontChanges(KeptTexts& texts, const QObject* owner);

} // namespace rt::text_paint
