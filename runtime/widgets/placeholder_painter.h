#pragma once

#include "placeholder_look.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace rt::pictures {

// Draws the stand-in for a picture the program does not carry: plain and quiet, with
// the picture's caption where there is room for it, so a window still reads well.
QPixmap paintPlaceholder(const QString& caption, QSize size, PlaceholderLook look,
                         bool highlighted);

} // namespace rt::pictures
