#pragma once

#include <QString>
#include <QStringList>

namespace explorer {

// How a window is opened the way its openers open it: by its menu entry or by name as a page
// does; with the argument its opener hands it; or from the window that opens it, by a click on
// the button that does (a window handed a list or a print job of its opener's).
struct Opening {
    QString host;        // the window whose button opens it, empty when it opens on its own
    QString hostButton;
    bool doubleClick = false;   // the host's control is double-clicked (a page's picture)
    QString argument;    // the text its opener hands it
    bool hasArgument = false;
};

Opening openingOf(const QString& className);

// Opens `className` as above. For a response window this returns only once it has closed.
// False when it could not be started (its host or the host's button missing).
bool openAsItsOpenersDo(const QString& className);

// Every window class the program registers, sorted.
QStringList registeredClasses();

} // namespace explorer
