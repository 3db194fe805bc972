#pragma once

#include "value/decimal.h"

#include <QString>

namespace chrome {

// The font of one status-bar panel. A field left at 0 or empty takes the status bar's
// default when the panel is added.
struct us_font_statusbar {
    QString facename;
    int alignment = 0;        // 0 left, 1 right, 2 centre
    int textsize = 0;         // points
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    qint64 textcolor = 0;     // colour long
    qint64 backcolor = 0;     // colour long; kept, nothing draws with it
};

// One panel of the status bar, copied by value when it is added.
struct us_statusbar_panel {
    QString text;
    // 0: `width` is pixels (the first panel then takes what the others leave);
    // otherwise `width` is a fraction of the width the panels share.
    int widthtype = 0;
    rt::Decimal width;
    rt::Decimal percentwidth;  // carried, not read
    int minwidth = 0;          // pixels
    QString alignment;         // carried, not read (the font's alignment places the text)
    QString bevel;             // carried, not read (every panel is sunken)
    bool havebitmap = false;   // derived from `picturename` when the panel is added
    QString picturename;
    us_font_statusbar font;
    QString pointer;           // pointer name over the text and picture; empty for none
};

} // namespace chrome
