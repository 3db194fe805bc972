#include "main_menu_tables.h"

namespace app {

MenuDropDown moneyMenu()
{
    return {QStringLiteral("现金管理"), QStringLiteral("资金管理[&G]"), {
        opens(QStringLiteral("收款单"), QStringLiteral("收款单"), QStringLiteral("w_skd")),
        opens(QStringLiteral("付款单录入"), QStringLiteral("付款单"), QStringLiteral("w_fkd")),
        separator(QStringLiteral("m_-11")),
        opens(QStringLiteral("其它费用支出"), QStringLiteral("其它费用支出"), QStringLiteral("w_fkd_qtfy")),
        opens(QStringLiteral("其它收入"), QStringLiteral("其它收入"), QStringLiteral("w_skd_qtfy")),
        separator(QStringLiteral("m_-12")),
        withButton(opens(QStringLiteral("资金往来查询"), QStringLiteral("资金往来查询"), QStringLiteral("w_cx_xjwl")),
                   QStringLiteral("pic\\kj08.ico"), QStringLiteral("资金查询"), QStringLiteral("资金往来查询")),
        opens(QStringLiteral("帐户资金报表"), QStringLiteral("帐户资金报表"), QStringLiteral("w_yhzhzjbb")),
        opens(QStringLiteral("客户对帐单0"), QStringLiteral("客户对帐单"), QStringLiteral("w_skjsmxb")),
        opens(QStringLiteral("应收应付报表0"), QStringLiteral("应收,应付报表"), QStringLiteral("w_yfkbb_ysk")),
        // Not shown: the right of the money page's entry of that caption.
        rightOnly(QStringLiteral("现金流水帐"), QStringLiteral("现金流水帐")),
    }};
}

} // namespace app
