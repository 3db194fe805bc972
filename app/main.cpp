#include "app/set_deletion_password.h"
#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSetDeletionPassword = "--set-deletion-password";

// The working folder named after the options, else the current folder.
QString workingFolder(const QStringList& rest)
{
    return QDir(rest.isEmpty() ? QDir::currentPath() : rest.first()).absolutePath();
}

// The password is set from a console, where there may be no display: this path runs on a
// plain core application, which needs none.
int setDeletionPassword(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments();
    args.removeFirst();
    args.removeFirst();   // the option itself
    QTextStream input(stdin);
    QTextStream output(stdout);
    return app::setDeletionPasswordFrom(input, workingFolder(args), output);
}

} // namespace

// kestrava [working-folder]: the folder holds rozovu.db and server.ini; default is the current folder.
// kestrava --set-deletion-password [working-folder]: stores the data initialisation's password,
// read as one line from standard input.
int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kSetDeletionPassword) == 0)
        return setDeletionPassword(argc, argv);
    QApplication application(argc, argv);
    QStringList args = application.arguments();
    args.removeFirst();
    return app::run(workingFolder(args));
}
