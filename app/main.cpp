#include "app/startup.h"

#include <QApplication>
#include <QDir>

// kestrava [working-folder]: the folder holds rozovu.db and server.ini; default is the current folder.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    const QString folder = args.size() > 1 ? args.at(1) : QDir::currentPath();
    return app::run(QDir(folder).absolutePath());
}
