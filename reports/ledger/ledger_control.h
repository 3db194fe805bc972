#pragma once

#include "ui/unit_rect.h"

namespace reports {

// One control of a ledger window as its design places it. The look defaults to 宋体 10
// points, normal weight; a line's place holds its two ends (x, y of the first, then of the
// second) in place of a size.
struct LedgerControl {
    enum class Kind { GroupBox, Label, Date, Edit, DropDown, Check, Button, Line, Grid, HiddenList };
    enum Flag {
        Bold = 1,
        Small = 2,       // 9 points
        Arial = 4,
        Right = 8,       // a label's text at the right of its box
        Hidden = 16,
        Disabled = 32,
        Checked = 64,
        Navy = 128,      // navy text
        AutoSkip = 256,  // a date moves the focus on when full
    };
    const char* name;
    Kind kind;
    const char* text;   // a caption, or a list's definition (none: a list without one)
    rt::UnitRect place;
    int tabOrder = 0;
    int flags = 0;
};

} // namespace reports
