#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

namespace app {

int run(const QString& workingFolder)
{
    QDir().mkpath(workingFolder);
    QDir::setCurrent(workingFolder);

    QMainWindow frame;
    frame.setObjectName(QStringLiteral("w_main"));
    frame.setWindowTitle(QStringLiteral("kestrava"));
    auto* label = new QLabel(QStringLiteral("工作目录：") + QDir::currentPath(), &frame);
    label->setAlignment(Qt::AlignCenter);
    frame.setCentralWidget(label);
    frame.resize(800, 600);
    frame.show();
    return qApp->exec();
}

} // namespace app
