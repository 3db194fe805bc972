#include "app/set_deletion_password.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// kestrava [working-folder]: the folder holds rozovu.db and server.ini; default is the current folder.
// kestrava --set-deletion-password [working-folder]: stores the data initialisation's password,
// read as one line from standard input.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList args = application.arguments();
    args.removeFirst();
    const bool settingPassword = !args.isEmpty() && args.first() == QLatin1String("--set-deletion-password");
    if (settingPassword)
        args.removeFirst();
    const QString folder = QDir(args.isEmpty() ? QDir::currentPath() : args.first()).absolutePath();
    if (settingPassword) {
        QTextStream input(stdin);
        QTextStream output(stdout);
        return app::setDeletionPasswordFrom(input, folder, output);
    }
    return app::run(folder);
}
