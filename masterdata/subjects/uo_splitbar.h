#pragma once

#include "widgets/split_bar.h"

namespace masterdata {

// The split bar of the expense subjects windows: a tall bar between the two lists that the
// operator drags to share the width between them.
class uo_splitbar : public rt::widgets::SplitBar {
    Q_OBJECT

public:
    using SplitBar::SplitBar;

    // Registers a control on a side of the bar: 1 left, 2 right, 3 above, 4 below.
    int of_register(QWidget* control, int position) { return registerControl(control, position); }
};

} // namespace masterdata
