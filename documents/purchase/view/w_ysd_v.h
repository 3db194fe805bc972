#pragma once

#include "documents/family/view/document_view.h"

#include <memory>

namespace documents::purchase {

class PurchaseViewLines;

// 进货单查看: the view of one stored purchase receipt, opened by its number. Its three lists
// are locked for reading (the header's 查单据 and supplier button still act, the supplier on
// screen only) and of its buttons only 打印 and 退出 can be pressed. A number that finds no
// header shows a new receipt of the working date under the view's own unpadded number.
//
// The disabled commands are the family's, with the view's values (purchase_view_member.cpp):
// the save, 增加 (which unlocks header and lines), 删除, 单据修改 and 进货查询; the payment row
// the save writes is numbered "JHFK" on the working date.
class w_ysd_v : public DocumentView {
    Q_OBJECT

public:
    explicit w_ysd_v(const rt::Clock& clock);
    ~w_ysd_v() override;

private:
    long headerButtonClicked();

    std::unique_ptr<PurchaseViewLines> m_lines;   // the line rules of dw_2
};

} // namespace documents::purchase
