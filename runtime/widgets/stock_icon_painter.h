#pragma once

#include <QPixmap>
#include <QStringList>
#include <QStringView>

namespace rt::pictures {

// Drawn stand-ins for the window runtime's stock pictures ("AppIcon!", "Help!",
// "Custom038!"): small icons in one quiet style. A stock name we do not know gets
// a neutral icon of the same size, never nothing.
QPixmap paintStockIcon(QStringView stockName);

// The stock names the declarations use, each with an icon of its own.
QStringList knownStockNames();

} // namespace rt::pictures
