#pragma once

class QWidget;

namespace common {
class uo_dwsort;
}
namespace rt {
class Window;
}

namespace reports {

// The controls a report window of the frame carries without ever showing them: they keep
// their names and places but take no input and play no part in what the window does.
struct UnshownControls {
    const char* endLabel = nullptr;       // st_3 "终止日:" on the window, at this x
    int endLabelX = 0;
    const char* hint = nullptr;           // st_5 on the window
    const char* lookup = nullptr;         // dw_1 on the window, of this definition
    bool quickSearch = false;             // rb_1 "单位名称" (chosen) and rb_2 "按合同号" on the page
    bool quickSearchCaption = false;      // st_1 "快速检索(按单位名称)" on the page
    const char* typeAheadColumn = nullptr;  // sle_1 on the page, bound to this column of the list
    bool salesman = false;                // st_4 "业务员：" (disabled) and ddlb_1 "none" on the page
};

void addUnshownControls(rt::Window& window, QWidget& page, common::uo_dwsort& list, const UnshownControls& which);

} // namespace reports
