/*
 * Brings the program up and down: run() prepares the application, registers functions and windows,
 * starts drosmere, runs the event loop and finally ends the database connection.
 */
#include "startup.h"

#include "drosmere.h"
#include "first_paint_watch.h"
#include "register_all_functions.h"
#include "register_all_windows.h"

#include "db/sqlca.h"
#include "list/expr/program_functions.h"
#include "ui/open_windows.h"
#include "ui/qt_translations.h"
#include "ui/window_classes.h"
#include "widgets/application_icon.h"
#include "widgets/font_faces.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace app {

// Needs an existing QApplication. Missing translations give a warning and the start goes on.
void prepareApplication()
{
    if (!rt::installQtTranslations())
        std::fprintf(stderr, "Qt's Chinese translations are not installed: its own dialogs speak English\n");
    rt::widgets::installDefaultFont();
    QApplication::setWindowIcon(rt::widgets::applicationIcon());
}

int run(const QString& workingFolder)
{
    prepareApplication();
    // The folder must exist before it can become current, and relative names such as "server.ini"
    // resolve against it from then on.
    QDir().mkpath(workingFolder);
    QDir::setCurrent(workingFolder);
    registerAllFunctions(rt::expr::programFunctions());
    registerAllWindows(rt::windowClasses());
    // Declared outside the if so that the watch lives through the event loop.
    std::unique_ptr<FirstPaintWatch> loginPainted;
    if (qEnvironmentVariableIsSet("KESTRAVA_QUIT_AT_LOGIN"))
        loginPainted = std::make_unique<FirstPaintWatch>(QStringLiteral("w_login"));

    drosmere application;
    application.open(QString());
    // Code 0 with no window open skips the loop and returns 0.
    int code = application.exitCode();
    // A failed connection ends the program at once, whatever is still shown.
    if (code != 0)
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    else if (!rt::openWindows().windows().isEmpty())
        code = qApp->exec();
    rt::sqlca().commit();
    rt::sqlca().disconnect();
    return code;
}

} // namespace app
