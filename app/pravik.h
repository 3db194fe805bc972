#pragma once

#include "ui/screen.h"

#include <QString>

#include <functional>

namespace app {

// A spare application object that the program does not use: a simpler start-up that
// connects to the database the settings file names (see spareStartup).
// Its control-library registration (DllRegisterServer) has nothing to register on this
// platform.
class pravik {
public:
    explicit pravik(std::function<rt::ScreenSize()> screen = rt::screenSizeInPixels);

    QString name() const { return QStringLiteral("pravik"); }
    void open(const QString& commandline);

private:
    std::function<rt::ScreenSize()> m_screen;
};

} // namespace app
