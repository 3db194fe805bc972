#pragma once

#include <QtGlobal>

class QPainter;
class QPalette;

namespace chrome {

// A rectangle with its right and bottom edges exclusive, the way the item drawing counts
// columns and rows (a fill covers left..right-1, a line drawn to a point stops before it).
struct ItemRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The size question for one owner-drawn item: the size the menu proposes comes in, the
// service's answer goes out (pixels).
struct MeasureItemStruct {
    quint32 itemid = 0;
    int itemwidth = 0;
    int itemheight = 0;
};

// What the menu reports of an item it asks to be drawn.
struct DrawItemState {
    bool selected = false;   // the item under the mouse or the keyboard
    bool checked = false;
    bool isDefault = false;  // the menu's default item
};

// One request to draw an owner-drawn item into `hdc` over `rcitem`; `palette` gives the
// system colours.
struct DrawItemStruct {
    quint32 itemid = 0;
    DrawItemState itemstate;
    QPainter* hdc = nullptr;
    ItemRect rcitem;
    const QPalette* palette = nullptr;
};

} // namespace chrome
