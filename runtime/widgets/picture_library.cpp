#include "picture_library.h"

#include "backdrop_painter.h"
#include "case_blind_path.h"
#include "made_backdrops.h"
#include "picture_catalogue.h"
#include "picture_name.h"
#include "placeholder_painter.h"
#include "stock_icon_painter.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>

#include <functional>

namespace rt::pictures {
namespace {

// The icon a name outside the catalogue is shown with: a picture, not its file name.
constexpr char16_t kAnyPictureIcon[] = u"image-x-generic";

// The cache may drop an entry at any time, so `make` has to be able to produce the picture again.
// It runs before this function returns, which is why callers may capture their locals by
// reference.
QPixmap cached(const QString& key, const std::function<QPixmap()>& make)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = make();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QString sizeKey(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

const IconTheme& programIconTheme()
{
    static const IconTheme theme;
    return theme;
}

PictureLibrary::PictureLibrary(QString workingFolder, QString resourceRoot, IconTheme theme)
    : m_workingFolder(std::move(workingFolder)),
      m_resourceRoot(std::move(resourceRoot)),
      m_theme(std::move(theme))
{
}

std::optional<QString> PictureLibrary::originalPath(QStringView name) const
{
    const QString normalised = normalisedName(name);
    if (normalised.isEmpty() || isStockName(normalised))
        return std::nullopt;
    // Qt counts resource paths (":/...") as absolute too; the colon test keeps them out of this
    // branch, which is for file system paths and skips both search folders.
    if (QDir::isAbsolutePath(normalised) && !normalised.startsWith(u':')) {
        const QFileInfo file(normalised);
        return findCaseBlind(file.absolutePath(), file.fileName());
    }
    if (auto inFolder = findCaseBlind(m_workingFolder, normalised))
        return inFolder;
    return findCaseBlind(m_resourceRoot, normalised);
}

QPixmap PictureLibrary::load(QStringView name, QSize shown) const
{
    return find(name, shown).pixmap;
}

Picture PictureLibrary::find(QStringView name, QSize shown) const
{
    const QString normalised = normalisedName(name);
    if (normalised.isEmpty())
        return {};
    if (isStockName(normalised))
        return {cached(QStringLiteral("rt-stock:") + normalised.toLower(),
                       [&] { return paintStockIcon(normalised); }),
                PictureSource::Drawing};
    if (const auto path = originalPath(normalised)) {
        const QPixmap original = loadOriginal(*path);
        // A file that exists but cannot be decoded gives a null pixmap and falls through to the
        // drawing, so originalPath may return a path for a name that is shown drawn.
        if (!original.isNull())
            return {original, PictureSource::File};
    }
    return drawn(normalised, shown);
}

Picture PictureLibrary::drawn(const QString& normalised, QSize shown) const
{
    const CatalogueEntry* entry = findCatalogueEntry(normalised);
    // A size with a side below 1 does not count as shown: the default QSize() is -1 x -1, and 0 x
    // 20 is empty, so both take the catalogue's or the fallback size.
    const QSize size = shown.isValid() && !shown.isEmpty()
                           ? shown
                           : (entry ? QSize(entry->width, entry->height) : fallbackSize(normalised));
    const PlaceholderLook look = entry ? entry->look : fallbackLook(normalised);
    const bool highlighted = entry && entry->highlighted;
    // Look and highlight are missing from the key because they follow from the name; the size is
    // in it because one name may be drawn at several sizes.
    const QString key = QStringLiteral(":%1:%2:%3").arg(m_theme.name(), normalised.toLower(), sizeKey(size));

    if (!isStandInLook(look)) {
        const QString icon = entry && entry->icon ? QString::fromUtf16(entry->icon) : QString();
        const QString caption = entry && entry->caption ? QString::fromUtf16(entry->caption) : QString();
        return {cached(QStringLiteral("rt-drawn") + key, [&] {
                    if (isBackdropLook(look)) {
                        const BackdropRequest request{look, size, highlighted, caption, icon};
                        if (auto made = madeBackdrop(request, m_theme))
                            return *std::move(made);
                        return drawBackdrop(request, m_theme);
                    }
                    return paintPlaceholder(QString(), size, look, highlighted);
                }),
                PictureSource::Drawing};
    }
    const QString icon = QString::fromUtf16(entry ? entry->icon : kAnyPictureIcon);
    QPixmap themed = cached(QStringLiteral("rt-themed") + key, [&] {
        return paintThemedIcon(m_theme, icon, size, highlighted).value_or(QPixmap());
    });
    if (!themed.isNull())
        return {themed, PictureSource::ThemedIcon};
    return {cached(QStringLiteral("rt-standin") + key,
                   [&] { return paintPlaceholder(captionOf(normalised), size, look, highlighted); }),
            PictureSource::StandIn};
}

QPixmap PictureLibrary::loadOriginal(const QString& path) const
{
    const QFileInfo file(path);
    // A file in the working folder may be replaced while the program runs (a photo).
    const QString key = QStringLiteral("rt-file:%1:%2:%3")
                            .arg(path)
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(file.size());
    return cached(key, [&] { return QPixmap(path); });
}

QPixmap load(QStringView name, QSize shown)
{
    // The current folder is read at each call, so a change of folder counts from the next call on.
    return PictureLibrary(QDir::currentPath()).load(name, shown);
}

} // namespace rt::pictures
