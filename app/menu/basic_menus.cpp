#include "main_menu_tables.h"

namespace app {

MenuDropDown basicInformationMenu()
{
    return {QStringLiteral("基础信息"), QStringLiteral("基础信息[&B]"), {
        withShortcut(opens(QStringLiteral("往来单位信息"), QStringLiteral("往来单位信息\tF1"), QStringLiteral("w_khxx")), kShortcutF1),
        withShortcut(opens(QStringLiteral("员工信息"), QStringLiteral("员工信息\tCtrl+M"), QStringLiteral("w_ywyxx")), kShortcutCtrlM),
        opens(QStringLiteral("部门信息"), QStringLiteral("部门信息"), QStringLiteral("w_bmxx")),
        separator(QStringLiteral("m_-1")),
        opens(QStringLiteral("商品类别"), QStringLiteral("商品类别"), QStringLiteral("w_splbsz")),
        opens(QStringLiteral("商品信息"), QStringLiteral("商品信息"), QStringLiteral("w_spxx")),
        separator(QStringLiteral("m_-2")),
        opens(QStringLiteral("仓库信息"), QStringLiteral("仓库信息"), QStringLiteral("w_ck")),
        opens(QStringLiteral("银行帐户"), QStringLiteral("银行帐户"), QStringLiteral("w_yhzh")),
        opens(QStringLiteral("费用科目"), QStringLiteral("费用科目"), QStringLiteral("w_fykm")),
        separator(QStringLiteral("m_-3")),
        opens(QStringLiteral("其它信息"), QStringLiteral("其它信息"), QStringLiteral("w_brelundsz")),
    }};
}

MenuDropDown openingMenu()
{
    // The caption ends in a blank, as the menu bar shows it.
    return {QStringLiteral("初始化管理"), QStringLiteral("期初管理[&A] "), {
        opens(QStringLiteral("期初商品库存"), QStringLiteral("期初商品库存"), QStringLiteral("w_ysd_qckc")),
        opens(QStringLiteral("期初应收应付款"), QStringLiteral("期初应收,应付款"), QStringLiteral("w_qcysk")),
        separator(QStringLiteral("m_1")),
        opens(QStringLiteral("期初银行帐户金额"), QStringLiteral("期初银行帐户金额"), QStringLiteral("w_qcyhzh")),
    }};
}

} // namespace app
