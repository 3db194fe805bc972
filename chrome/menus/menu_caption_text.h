#pragma once

#include <QString>

namespace chrome {

// A registered caption as the item drawing shows it: in one run, the shortcut name directly
// behind the caption with one blank where the tab stands; "&" stays a mnemonic marker.
inline QString menuCaptionText(const QString& caption)
{
    QString shown = caption;
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return shown;
}

} // namespace chrome
