#pragma once

#include <array>

namespace masterdata {

// What makes one code-list page: its controls' names, its list and, for the lists whose add
// proposes the next code, the numbering. Everything else the pages share.
struct CodeListMember {
    const char* table;          // the code table, "dqdm"
    const char* page;           // the tab page, "tabpage_3"
    const char* caption;        // its tab text
    const char* list;           // the list control, "dw_3"
    const char* definition;     // "d_dqdm"
    std::array<const char*, 4> buttons;     // add, delete, save, leave
    const char* picture;        // the picture control and the picture it shows
    const char* pictureName;
    const char* groupBox;
    // Numbering: the code column and its width in digits; 0 for a plain add, which only
    // appends an empty row.
    const char* codeColumn = nullptr;
    int codeWidth = 0;
    // The column made current after a code was proposed; null leaves the current column.
    const char* nameColumn = nullptr;
    // The captions of add, delete, save and leave; null: 增加[&N], 删除[&D], 保存[&S], 退出[&W].
    std::array<const char*, 4> captions = {};
    // What the save button logs ("职位": "职位维护成功", or "职位维护失败" and errtext); null for no
    // log row.
    const char* logSubject = nullptr;
    // The picture fills the page's left side, the list and the buttons under it stand to its
    // right; otherwise the list spans the page and the picture sits beside the buttons.
    bool pictureOnTheLeft = false;
};

} // namespace masterdata
