#include "drawing_conditions.h"

#include "font_faces.h"
#include "icon_theme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QPixmap>
#include <QScreen>

#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>

namespace rt::pictures {
namespace {

// The loaded libraries that decide how text and pictures are drawn.
QStringList drawingLibraries()
{
    QStringList found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            const QString name = QFileInfo(path).fileName();
            for (const char* library :
                 {"libQt6Core.", "libQt6Gui.", "libfreetype.", "libfontconfig.", "libharfbuzz.", "libpng"})
                if (name.startsWith(QLatin1String(library)))
                    static_cast<QStringList*>(data)->append(path);
            return 0;
        },
        &found);
    found.sort();
    return found;
}

QStringList fromFontconfigList(FcStrList* list)
{
    QStringList strings;
    while (FcChar8* string = FcStrListNext(list))
        strings << QString::fromUtf8(reinterpret_cast<const char*>(string));
    FcStrListDone(list);
    return strings;
}

QStringList fontconfigFiles()
{
    return fromFontconfigList(FcConfigGetConfigFiles(FcConfigGetCurrent()));
}

// Every font fontconfig offers, as "file#index", with the families of each.
struct KnownFont {
    QString file;
    QStringList families;
};

std::vector<KnownFont> knownFonts()
{
    std::vector<KnownFont> fonts;
    const FcFontSet* set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        KnownFont font{QString::fromUtf8(reinterpret_cast<const char*>(file)) + u'#' + QString::number(index), {}};
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            font.families << QString::fromUtf8(reinterpret_cast<const char*>(family));
        fonts.push_back(std::move(font));
    }
    std::sort(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return fonts;
}

QByteArray digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray digest(const QStringList& lines)
{
    return digest(lines.join(u'\n').toUtf8());
}

// The facts that do not change while the program runs.
QByteArray processFacts()
{
    QStringList fonts;
    for (const KnownFont& font : knownFonts())
        fonts << font.file + u' ' + font.families.join(u',');
    QByteArray facts;
    facts += "qt " + QByteArray(qVersion()) + '\n';
    facts += "libraries " + drawingLibraries().join(u' ').toUtf8() + '\n';
    facts += "freetype-properties " + qgetenv("FREETYPE_PROPERTIES") + '\n';
    facts += "fontconfig " + QByteArray::number(FcGetVersion()) + ' ' + digest(fontconfigFiles()) + '\n';
    facts += "fonts " + QByteArray::number(fonts.size()) + ' ' + digest(fonts) + '\n';
    return facts;
}

// How this run draws text: two letters of the default font drawn as a backdrop draws
// its texts, antialiased, at a position between pixels. Where the platform brings font
// settings of its own (antialiasing, hinting, the desktop's resources), they show here.
// The glyphs are drawn as they stand, without shaping: the default font is the one the
// first windows load anyway, and its settings are every size's.
QByteArray textProbe()
{
    const QRawFont font = QRawFont::fromFont(QGuiApplication::font());
    QGlyphRun glyphs;
    glyphs.setRawFont(font);
    const QList<quint32> indexes = font.glyphIndexesForString(QStringLiteral("登g"));
    glyphs.setGlyphIndexes(indexes);
    QList<QPointF> positions;
    qreal x = 1.5;
    for (const QPointF& advance : font.advancesForGlyphIndexes(indexes)) {
        positions << QPointF(x, 15.0);
        x += advance.x();
    }
    glyphs.setPositions(positions);
    QPixmap pixmap(32, 20);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        p.drawGlyphRun(QPointF(), glyphs);
    }
    const QImage image = pixmap.toImage();
    return digest(QByteArrayView(image.constBits(), image.sizeInBytes()));
}

} // namespace

QByteArray drawingFacts(const IconTheme& theme)
{
    static const QByteArray fixed = processFacts();
    QPixmap probe(1, 1);
    probe.fill(Qt::transparent);
    const QScreen* screen = QGuiApplication::primaryScreen();
    QByteArray facts = fixed;
    facts += "pixmap " + QByteArray::number(int(probe.toImage().format())) + " dpi "
             + QByteArray::number(probe.logicalDpiX()) + ' ' + QByteArray::number(probe.logicalDpiY())
             + " screen " + QByteArray::number(screen ? screen->devicePixelRatio() : 0.0) + '\n';
    // The probe is drawn once for each default font the program sets.
    static QHash<QString, QByteArray> probes;
    const QString font = QGuiApplication::font().toString();
    auto text = probes.constFind(font);
    if (text == probes.cend())
        text = probes.insert(font, textProbe());
    facts += "font " + font.toUtf8() + ' ' + *text + '\n';
    facts += "families " + rt::widgets::installedFamilies(u"黑体").join(u',').toUtf8() + '\n';
    // The theme's folders in the order they are searched: those that hold its index (the
    // others add nothing, and the stamps tell when one of them gets it).
    QStringList indexes = theme.indexFiles();
    indexes.removeIf([](const QString& index) { return !QFileInfo::exists(index); });
    facts += "icons " + theme.name().toUtf8() + ' ' + indexes.join(u' ').toUtf8() + '\n';
    return facts;
}

QStringList filesDrawnFrom(const IconTheme& theme, const QStringList& icons)
{
    QStringList files = drawingLibraries() + fontconfigFiles();
    const QStringList families = rt::widgets::installedFamilies(u"黑体");
    for (const KnownFont& font : knownFonts()) {
        const bool ofTheFace = std::any_of(font.families.begin(), font.families.end(),
                                           [&](const QString& family) { return families.contains(family); });
        const QString file = font.file.left(font.file.lastIndexOf(u'#'));
        if (ofTheFace && !files.contains(file))
            files << file;
    }
    files += theme.indexFiles();
    for (const QString& icon : icons)
        files += theme.iconFiles(icon);
    return files;
}

QByteArray fileStamps(const QStringList& paths)
{
    QByteArray stamps;
    for (const QString& path : paths) {
        struct stat file {};
        stamps += path.toUtf8();
        if (::stat(QFile::encodeName(path).constData(), &file) == 0)
            stamps += '\t' + QByteArray::number(qint64(file.st_size)) + '\t'
                      + QByteArray::number(qint64(file.st_mtim.tv_sec)) + '.'
                      + QByteArray::number(qint64(file.st_mtim.tv_nsec));
        stamps += '\n';
    }
    return stamps;
}

bool stampsHold(const QByteArray& stamps)
{
    QStringList paths;
    for (const QByteArray& line : stamps.split('\n'))
        if (!line.isEmpty())
            paths << QString::fromUtf8(line.split('\t').constFirst());
    return fileStamps(paths) == stamps;
}

} // namespace rt::pictures
