#include "picture_library.h"

#include "case_blind_path.h"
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

QPixmap cached(const QString& key, const std::function<QPixmap()>& make)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = make();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap standIn(const QString& normalised)
{
    const QString key = QStringLiteral("rt-standin:") + normalised.toLower();
    return cached(key, [&] {
        if (const CatalogueEntry* entry = findCatalogueEntry(normalised))
            return paintPlaceholder(captionOf(normalised), QSize(entry->width, entry->height),
                                    entry->look, entry->highlighted);
        return paintPlaceholder(captionOf(normalised), fallbackSize(normalised),
                                fallbackLook(normalised), false);
    });
}

} // namespace

PictureLibrary::PictureLibrary(QString workingFolder, QString resourceRoot)
    : m_workingFolder(std::move(workingFolder)), m_resourceRoot(std::move(resourceRoot))
{
}

std::optional<QString> PictureLibrary::originalPath(QStringView name) const
{
    const QString normalised = normalisedName(name);
    if (normalised.isEmpty() || isStockName(normalised))
        return std::nullopt;
    if (QDir::isAbsolutePath(normalised) && !normalised.startsWith(u':')) {
        const QFileInfo file(normalised);
        return findCaseBlind(file.absolutePath(), file.fileName());
    }
    if (auto inFolder = findCaseBlind(m_workingFolder, normalised))
        return inFolder;
    return findCaseBlind(m_resourceRoot, normalised);
}

QPixmap PictureLibrary::load(QStringView name) const
{
    const QString normalised = normalisedName(name);
    if (normalised.isEmpty())
        return QPixmap();
    if (isStockName(normalised))
        return cached(QStringLiteral("rt-stock:") + normalised.toLower(),
                      [&] { return paintStockIcon(normalised); });
    if (const auto path = originalPath(normalised)) {
        const QPixmap original = loadOriginal(*path);
        if (!original.isNull())
            return original;
    }
    return standIn(normalised);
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

QPixmap load(QStringView name)
{
    return PictureLibrary(QDir::currentPath()).load(name);
}

} // namespace rt::pictures
