#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include "text_layout.h"

#include <memory>
#include <optional>
#include <unordered_map>

class QPainter;

namespace rt::text_paint {

// What is kept of a text laid out or measured for a screen: its layout (none for a text only
// measured), ready to be drawn again without being shaped again, and the measures its drawing
// needs.
struct KeptText : LaidOutText {
    QString text;                // a text made from the key's: a start of it that fits
    std::optional<QRectF> ink;   // of a single line, from the layout's origin, where known (ink.h)
};

// A text in a font on one kind of device, in a box of a size, drawn by one rule with its
// flags: a grid's cell line and a page's text are laid out by rules of their own.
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
// and shaping and measuring a text is most of what drawing it costs. Forgotten all at once
// when full; a screen shows some hundreds of texts at a time.
class KeptTexts {
public:
    // The store every grid and preview draws from: the same values stand in many of them.
    static KeptTexts& shared();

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

    size_t size() const { return m_kept.size(); }
    void clear() { m_kept.clear(); }

private:
    struct KeyHash {
        size_t operator()(const KeptTextKey& key) const;
    };

    const KeptText& keep(const KeptTextKey& key, KeptText text);

    std::unordered_map<KeptTextKey, KeptText, KeyHash> m_kept;
};

} // namespace rt::text_paint
