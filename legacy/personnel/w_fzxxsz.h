#pragma once

#include "masterdata/codes/code_tables_window.h"

namespace rt::widgets {
class StaticText;
}

namespace legacy {

// 辅助信息设置: the four name lists of the personnel records (education levels, departments,
// positions, specialities), each kept on its own code-list page over fzxx.
class w_fzxxsz : public masterdata::CodeTablesWindow {
    Q_OBJECT

public:
    w_fzxxsz();

    rt::widgets::StaticText* st_2;
};

} // namespace legacy
