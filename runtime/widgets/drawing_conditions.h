#pragma once

#include <QByteArray>
#include <QStringList>

namespace rt::pictures {

class IconTheme;

// What a drawing's pixels depend on besides what it is asked to draw, so that a picture
// drawn in one run can stand for the same drawing in another: the libraries that draw
// (Qt, FreeType, fontconfig, HarfBuzz, libpng), the platform's pixmaps, the default font
// and how this run draws it (which shows the platform's own font settings), the Chinese
// face's families and the fonts fontconfig knows, and the icon theme.
// The facts are what a run can tell from memory; the stamps are the size and time of
// change of each file the drawing reads or that decides how it reads them.
QByteArray drawingFacts(const IconTheme& theme);

// The files whose stamps the drawings of `icons` depend on: the drawing libraries,
// fontconfig's configuration, the fonts of the Chinese face, the icon theme's index files
// (those missing too, so a theme installed later counts) and the icons' drawings.
QStringList filesDrawnFrom(const IconTheme& theme, const QStringList& icons);

// One line per file: its path, size and time of change; a missing file has none.
QByteArray fileStamps(const QStringList& paths);

// True when every file in `stamps` still has its size and time of change.
bool stampsHold(const QByteArray& stamps);

} // namespace rt::pictures
