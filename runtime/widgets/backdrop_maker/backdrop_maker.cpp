// backdrop_maker OUTPUT: draws the backdrops the first screens show (the welcome window's
// picture, the log-in window's backdrop and its four button faces) at their catalogue sizes,
// as the program would draw them, and writes them to OUTPUT with what they were drawn
// under. Where the Chinese face is not installed it writes an empty set, and the program
// draws them itself.
#include "widgets/backdrop_painter.h"
#include "widgets/drawing_conditions.h"
#include "widgets/font_faces.h"
#include "widgets/icon_theme.h"
#include "widgets/made_backdrops.h"
#include "widgets/picture_catalogue.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace rt::pictures;

bool shownBeforeTheLogIn(PlaceholderLook look)
{
    return look == PlaceholderLook::Splash || look == PlaceholderLook::LogInBackdrop
           || look == PlaceholderLook::LogInButton;
}

bool faceInstalled()
{
    const QStringList families = QFontDatabase::families();
    const QStringList wanted = rt::widgets::installedFamilies(u"黑体");
    return !wanted.isEmpty() && families.contains(wanted.first());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: backdrop_maker OUTPUT\n");
        return 2;
    }
    rt::widgets::installDefaultFont();
    const IconTheme theme;
    std::vector<MadeBackdrop> made;
    QStringList icons;
    if (faceInstalled()) {
        for (const CatalogueEntry& entry : catalogue()) {
            if (!shownBeforeTheLogIn(entry.look))
                continue;
            const BackdropRequest request{entry.look, QSize(entry.width, entry.height), entry.highlighted,
                                          entry.caption ? QString::fromUtf16(entry.caption) : QString(),
                                          entry.icon ? QString::fromUtf16(entry.icon) : QString()};
            QImage image = drawBackdrop(request, theme).toImage();
            if (image.format() != QImage::Format_ARGB32_Premultiplied)
                continue;
            icons += iconsDrawnIn(request);
            made.push_back({request, std::move(image)});
        }
    } else {
        std::fprintf(stderr, "backdrop_maker: the Chinese face is not installed; the program draws its backdrops\n");
    }
    icons.removeDuplicates();
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(writeMadeBackdrops(drawingFacts(theme), fileStamps(filesDrawnFrom(theme, icons)), made)) < 0
        || !file.commit()) {
        std::fprintf(stderr, "backdrop_maker: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
