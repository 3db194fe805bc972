#pragma once

#include "ui/screen.h"

#include <QString>

#include <functional>
#include <optional>

namespace app {

// The application object: its open event is the start-up sequence (screen check,
// splash, the settings file, the connection of sqlca, the log-in). The globals and sqlca
// it prepares are the program's own (common::globals(), rt::sqlca()).
class drosmere {
public:
    using ScreenQuery = std::function<rt::ScreenSize()>;

    // `screen` answers the environment query; tests give sizes of their own.
    explicit drosmere(ScreenQuery screen = rt::screenSizeInPixels);

    QString name() const { return QStringLiteral("drosmere"); }

    // The start-up in the current folder. Returns once the log-in window has closed (or
    // earlier, when start-up ends the program); a window still open then, the frame,
    // keeps the program running.
    void open(const QString& commandline);

    // The process's exit code when start-up ended the program: 1 after a failed
    // connection, otherwise 0.
    int exitCode() const { return m_exitCode; }

    // The version number that the 16-bit low word of a GetVersion result stands for, in
    // hundredths (XP: 0x0105 → 501), and whether that version needs the data source
    // registered by the program itself.
    static int versionNumber(long getVersion);
    static bool registersDataSource(long getVersion);

private:
    ScreenQuery m_screen;
    int m_exitCode = 0;
};

} // namespace app
