#pragma once

#include "document_member.h"

#include <array>
#include <span>
#include <vector>

namespace rt {
class ControlBuilder;
}
namespace rt::widgets {
class CommandButton;
}

namespace documents {

// A button of the command row that a member's design gives otherwise: its place (left out, the
// row's), its weight and whether it shows.
struct CommandRowButton {
    const char* name;
    rt::UnitRect place = {};
    bool bold = true;
    bool visible = true;
};

// The command row along the top of a document window: 增加, 删除, 保存, 打印, 退出, the steps
// |< < > >| and 单据修改, where most designs place them. A member gives its tab numbers and
// what its design places otherwise.
struct DocumentCommandRow {
    enum class Steps {
        FromCb10,   // cb_10 … cb_13 from the left, on the row's line
        FromCb13,   // cb_13 … cb_10 from the left, 4 units lower and a little further left
        None,       // a window without navigation
    };
    // The tab numbers from the left: 增加, 删除, 保存, 打印, 退出, the four steps, 单据修改
    // (0 keeps a button out of the Tab chain, kNoTabOrder leaves it where it is made; without
    // steps their four numbers go unused).
    std::array<int, 10> tabOrders = {};
    Steps steps = Steps::FromCb10;
    std::span<const CommandRowButton> differences = {};
};

// A member's controls: the command row, then the member's own in the order given. A button of
// the row that the member's table names without a caption ({"cb_9", Kind::Button}) is made
// there instead, where its design creates it: the order the controls are made in decides
// how they stack. Made once for each table and
// kept for the program's life, as a member's table is.
std::span<const DocumentControl> withCommandRow(const DocumentCommandRow& row,
                                                std::span<const DocumentControl> own);

// For a window that makes its controls itself: the row's button `name` (cb_1, cb_2, cb_3, cb_7,
// cb_4, a step, cb_9) made where the window's design creates it, with the caption, place, tab
// number, weight and visibility the row gives it.
rt::widgets::CommandButton* addCommandRowButton(rt::ControlBuilder& build, const DocumentCommandRow& row,
                                                const char* name);

} // namespace documents
