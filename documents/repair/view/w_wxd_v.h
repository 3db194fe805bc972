#pragma once

#include "documents/repair/window/w_wxd.h"

namespace documents::repair {

// 维修业务录入 opened by the number of a stored repair (from the repair query): the repair
// window's header, lines, save, navigation and print over that repair, editable, with 增加,
// 删除, 增行 and 删行 disabled and 商品选择, 单据修改 and 维修业务查询 hidden for the window's
// life. A number not stored shows a new repair of the working day. A number typed into the
// header marks the stored receipt to be written again under it (SK numbers on ld_rq, which
// is the working day from the opening on).
// Not a DocumentView: it is the repair window w_wxd kept editable, with its save and steps.
class w_wxd_v : public w_wxd {
    Q_OBJECT

public:
    explicit w_wxd_v(const rt::Clock& clock);

protected:
    long open() override;
    // Without a state the view's save writes no summary.
    std::optional<rt::Value> savedSummary() const override;
};

} // namespace documents::repair
