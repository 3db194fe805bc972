#pragma once

#include "cash/shape/cash_member.h"

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace documents::cash {

// The read-only view of one cash row of a member, opened by other windows with the row's
// cash number as its text parameter. A number no row holds (or none) shows an empty form.
// 确定[&C] is disabled for good; 退出[&W] closes, handing back lx 4 and the row's id. A partner picked here is shown, never stored.
class CashViewDialog : public rt::Window {
    Q_OBJECT

public:
    explicit CashViewDialog(const CashMember& member);

    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;   // 确定[&C]
    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_2;   // 退出[&W]

protected:
    long open() override;

private:
    long buttonclicked();
    void disablePartnerButton();

    const CashMember& m_member;
};

} // namespace documents::cash
