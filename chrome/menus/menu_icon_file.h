#pragma once

#include <QPixmap>
#include <QString>

namespace chrome {

// The icon file a menu names ("pic\kj01.ico"), relative to the current folder and found
// without regard to letter case, read at 16 x 16 pixels; null when no file can be read.
QPixmap loadMenuIcon(const QString& fileName);

} // namespace chrome
