/*
 * Finds PNG drawings of a named icon in freedesktop theme folders and paints one at a wanted size.
 * An IconTheme holds just its name and search folders until the first lookup; then the index.theme
 * files are parsed into a list of existing, sized folders, which copies of the object share and a
 * process-wide cache keeps. Lookups test for the file in those folders on each call, and
 * paintThemedIcon scales and centres the drawing chosen. An icon that is not found or cannot be
 * loaded gives an empty optional, not an error.
 */
#include "icon_theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QPainter>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <mutex>
#include <vector>

namespace rt::pictures {

struct IconThemeIndex {
    struct Folder {
        QString path;
        int size;
    };
    std::vector<Folder> folders;   // ascending by size
};

namespace {

// The directories an index.theme lists, each with its nominal size; directories
// without a size are left out, as the freedesktop icon theme standard has them.
std::vector<IconThemeIndex::Folder> readIndexFile(const QString& themeRoot)
{
    QFile file(themeRoot + QStringLiteral("/index.theme"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList listed;
    QHash<QString, int> sizes;
    QString group;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The keys that follow belong to this group; for a size entry the group's name is the
            // directory's path below the theme root.
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (group == u"Icon Theme" && key == u"Directories")
            listed = value.split(u',', Qt::SkipEmptyParts);
        else if (key == u"Size")
            sizes.insert(group, value.toInt());
    }
    std::vector<IconThemeIndex::Folder> folders;
    for (const QString& directory : listed) {
        // A directory without a Size entry, or with one that is no number, reads as 0 and is
        // dropped below.
        const int size = sizes.value(directory.trimmed());
        const QString path = themeRoot + u'/' + directory.trimmed();
        if (size > 0 && QFileInfo(path).isDir())
            folders.push_back({path, size});
    }
    return folders;
}

// Merges the theme's folders from each base that has an index.theme, so a theme may be spread over
// several places.
std::shared_ptr<const IconThemeIndex> readIndex(const QString& name, const QStringList& bases)
{
    auto index = std::make_shared<IconThemeIndex>();
    for (const QString& base : bases) {
        const QString root = base + u'/' + name;
        if (!QFileInfo(root + QStringLiteral("/index.theme")).isFile())
            continue;
        auto folders = readIndexFile(root);
        index->folders.insert(index->folders.end(), folders.begin(), folders.end());
    }
    // Ascending order is what iconFile's search relies on. The stable sort keeps the order of the
    // bases among equal sizes, so a drawing in an earlier base is preferred.
    std::stable_sort(index->folders.begin(), index->folders.end(),
                     [](const auto& a, const auto& b) { return a.size < b.size; });
    return index;
}

// A theme's index is read once per process: it does not change while the program runs.
std::shared_ptr<const IconThemeIndex> cachedIndex(const QString& name, const QStringList& bases)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const IconThemeIndex>> indexes;
    // The bases are part of the key: the same theme name looked for in other folders gets its own
    // index.
    const QString key = name + u'\n' + bases.join(u'\n');
    // Held while the index is read too, so a second thread waits for the result instead of reading
    // the files again.
    const QMutexLocker lock(&mutex);
    auto found = indexes.constFind(key);
    if (found != indexes.constEnd())
        return *found;
    return *indexes.insert(key, readIndex(name, bases));
}

// Paints the glow first and the icon over it; the glow fades to full transparency at its rim.
QPixmap highlightedVersion(const QPixmap& icon)
{
    QPixmap result(icon.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(icon.size()));
    QRadialGradient glow(area.center(), qMin(area.width(), area.height()) / 2.0);
    glow.setColorAt(0.0, QColor(0xff, 0xe2, 0x8a, 0xd0));
    glow.setColorAt(0.7, QColor(0xff, 0xcf, 0x31, 0x70));
    glow.setColorAt(1.0, QColor(0xff, 0xcf, 0x31, 0x00));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(area);
    painter.drawPixmap(0, 0, icon);
    // A thin veil of white over what is drawn lifts every colour, saturated ones too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // SourceAtop leaves transparent pixels transparent. The veil's alpha is 56 of 255, so on an
    // opaque pixel a channel of 0 rises to 56 while 255 stays.
    painter.fillRect(area, QColor(0xff, 0xff, 0xff, 0x38));
    return result;
}

} // namespace

// The platform's own search paths where it gives them (not every platform does: the
// headless one gives none), then those of the freedesktop icon theme standard: ~/.icons and
// the "icons" folder of each data folder (~/.local/share, /usr/local/share, /usr/share).
QStringList iconThemeFolders()
{
    QStringList folders;
    auto add = [&](const QString& folder) {
        const QString clean = QDir::cleanPath(folder);
        // Paths starting with a colon are Qt resources, not folders on disk. Cleaning first lets
        // "/a/icons/" and "/a/icons" count as one.
        if (!clean.startsWith(u':') && !folders.contains(clean))
            folders << clean;
    };
    for (const QString& folder : QIcon::themeSearchPaths())
        add(folder);
    add(QDir::homePath() + QStringLiteral("/.icons"));
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(data + QStringLiteral("/icons"));
    return folders;
}

// The once_flag cannot be copied, so it sits behind a shared pointer; this keeps IconTheme
// copyable and lets one read serve its copies.
struct IconTheme::Index {
    std::once_flag read;
    std::shared_ptr<const IconThemeIndex> index;
};

IconTheme::IconTheme(QString name, QStringList folders)
    : m_name(std::move(name)), m_folders(std::move(folders)), m_index(std::make_shared<Index>())
{
}

const IconThemeIndex& IconTheme::index() const
{
    std::call_once(m_index->read, [this] { m_index->index = cachedIndex(m_name, m_folders); });
    return *m_index->index;
}

bool IconTheme::isInstalled() const
{
    // True once at least one listed folder has a size and exists; an index.theme alone is not
    // enough.
    return !index().folders.empty();
}

std::optional<QString> IconTheme::iconFile(QStringView iconName, int pixels) const
{
    const QString fileName = iconName.toString() + QStringLiteral(".png");
    std::optional<QString> largest;
    // With drawings at 16, 22 and 32, a request for 24 returns the 32 one at once; a request for
    // 48 runs through the list and returns the last found, 32. Folders lacking the file are passed
    // over.
    for (const IconThemeIndex::Folder& folder : index().folders) {
        const QString path = folder.path + u'/' + fileName;
        if (!QFileInfo::exists(path))
            continue;
        if (folder.size >= pixels)
            return path;
        largest = path;
    }
    return largest;
}

QStringList IconTheme::iconFiles(QStringView iconName) const
{
    const QString fileName = iconName.toString() + QStringLiteral(".png");
    QStringList files;
    for (const IconThemeIndex::Folder& folder : index().folders) {
        const QString path = folder.path + u'/' + fileName;
        if (QFileInfo::exists(path))
            files << path;
    }
    return files;
}

QStringList IconTheme::indexFiles() const
{
    QStringList files;
    for (const QString& folder : m_folders)
        files << folder + u'/' + m_name + QStringLiteral("/index.theme");
    return files;
}

std::optional<QPixmap> paintThemedIcon(const IconTheme& theme, QStringView iconName, QSize size,
                                       bool highlighted)
{
    // At least 1, so an empty size still asks for a valid drawing; the pixmap below is widened
    // likewise, as a null pixmap cannot be painted on.
    const int side = qMax(1, qMin(size.width(), size.height()));
    const auto file = theme.iconFile(iconName, side);
    if (!file)
        return std::nullopt;
    const QPixmap drawing(*file);
    if (drawing.isNull())
        return std::nullopt;
    QPixmap icon(size.expandedTo(QSize(1, 1)));
    icon.fill(Qt::transparent);
    {
        // The block ends this painter before the finished pixmap is read or returned.
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap scaled = drawing.size() == QSize(side, side)
                                   ? drawing
                                   : drawing.scaled(side, side, Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation);
        // In a 40 by 24 area a 24 by 24 drawing lands at x 8, y 0.
        painter.drawPixmap((icon.width() - scaled.width()) / 2, (icon.height() - scaled.height()) / 2,
                           scaled);
    }
    return highlighted ? highlightedVersion(icon) : icon;
}

} // namespace rt::pictures
