#include "kept_texts.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace rt::text_paint {

KeptTexts::KeptTexts() = default;
KeptTexts::~KeptTexts() = default;

void KeptTexts::clear()
{
    m_kept.clear();
    m_greyFonts.clear();
}

size_t KeptTexts::KeyHash::operator()(const KeptTextKey& key) const
{
    return qHashMulti(0, int(key.use), key.text, key.font, key.box.width(), key.box.height(), key.flags,
                      key.dotsPerInch, key.pixelRatio);
}

KeptTextKey KeptTexts::keyOn(const QPainter& painter, KeptTextKey::Use use, const QString& text, const QFont& font,
                             const QSizeF& box, int flags)
{
    // A font's glyphs and advances follow the device's resolution and pixel ratio (hinting is
    // left off on fine screens), which the font itself does not compare.
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    return KeptTextKey{use, text, font, box, flags, dpi, ratio};
}

const KeptText& KeptTexts::keep(const KeptTextKey& key, KeptText text)
{
    if (m_kept.size() >= kCapacity)
        m_kept.clear();
    return m_kept.emplace(key, std::move(text)).first->second;
}

void clearOnFontChanges(KeptTexts& texts, const QObject* owner)
{
    // Fonts added to the application or taken from it: a kept font may match another face now.
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, owner, [&texts] { texts.clear(); });
}

} // namespace rt::text_paint
