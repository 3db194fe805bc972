// backdrop_maker OUTPUT: draws the backdrops the first screens show (the welcome window's
// picture, the log-in window's backdrop and its four button faces) at their catalogue sizes,
// as the program would draw them, and writes them to OUTPUT with what they were drawn
// under. Where the Chinese face is not installed it writes an empty set, and the program
// draws them itself. It ends with 1 and its reason on standard error where it cannot draw
// or write the whole set; OUTPUT is then left as it was.
#include "widgets/backdrop_painter.h"
#include "widgets/drawing_conditions.h"
#include "widgets/font_faces.h"
#include "widgets/icon_theme.h"
#include "widgets/made_backdrops.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace rt::pictures;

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
        for (const BackdropRequest& request : backdropsMadeAtBuild()) {
            QImage image = drawBackdrop(request, theme).toImage();
            if (image.format() != QImage::Format_ARGB32_Premultiplied) {
                std::fprintf(stderr,
                             "backdrop_maker: a backdrop of %d x %d was drawn in pixel format %d, "
                             "not premultiplied ARGB\n",
                             request.size.width(), request.size.height(), int(image.format()));
                return 1;
            }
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
        std::fprintf(stderr, "backdrop_maker: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
