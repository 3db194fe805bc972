// drawing_conditions_probe FILE: writes to FILE what the backdrop maker would draw under here
// and now (the drawing facts and the stamps of the files its drawings read), and leaves FILE
// untouched where it holds that already. The build runs it every time and draws the backdrops
// again only when FILE changed, so fonts, icons or libraries changed after a build are drawn
// under at the next one. It draws two letters and reads fontconfig's font list, no more.
#include "widgets/backdrop_painter.h"
#include "widgets/drawing_conditions.h"
#include "widgets/font_faces.h"
#include "widgets/icon_theme.h"
#include "widgets/made_backdrops.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace rt::pictures;
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawing_conditions_probe FILE\n");
        return 2;
    }
    // As the maker sets up before it draws: the facts hold the default font.
    rt::widgets::installDefaultFont();
    const IconTheme theme;
    QStringList icons;
    for (const BackdropRequest& request : backdropsMadeAtBuild())
        icons += iconsDrawnIn(request);
    icons.removeDuplicates();
    const QByteArray conditions = drawingFacts(theme) + fileStamps(filesDrawnFrom(theme, icons));

    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile held(path);
    if (held.open(QIODevice::ReadOnly) && held.readAll() == conditions)
        return 0;
    held.close();
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(conditions) < 0 || !file.commit()) {
        std::fprintf(stderr, "drawing_conditions_probe: cannot write %s: %s\n", argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
