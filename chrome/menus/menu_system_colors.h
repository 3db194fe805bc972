#pragma once

#include "widgets/color_code.h"

#include <QColor>
#include <QPalette>

namespace chrome {

// The system colours the menu drawing uses, by their index.
constexpr int color_menu = 4;
constexpr int color_menutext = 7;
constexpr int color_highlight = 13;
constexpr int color_highlighttext = 14;
constexpr int color_btnshadow = 16;
constexpr int color_btnhighlight = 20;

// A system colour as the runtime's colour codes map it onto `palette`.
inline QColor sysColor(const QPalette& palette, int index)
{
    constexpr qint64 kSystemColorBase = 134217728;
    return rt::widgets::ColorCode(kSystemColorBase + index).color(palette);
}

} // namespace chrome
