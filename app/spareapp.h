#pragma once

#include "ui/screen.h"

#include <QString>

#include <functional>

namespace app {

// A spare application object that the program does not use: a simpler start-up that
// connects to the database the settings file names (see spareStartup).
// It uses the splash w_welc.
class spareapp {
public:
    explicit spareapp(std::function<rt::ScreenSize()> screen = rt::screenSizeInPixels);

    QString name() const { return QStringLiteral("spareapp"); }
    void open(const QString& commandline);

private:
    std::function<rt::ScreenSize()> m_screen;
};

} // namespace app
