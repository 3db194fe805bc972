/*
 * Builds the sales drop-down as a plain value: a name, a caption and a list of entries divided by
 * named separators. Entries that open a window come from opens(), some of them wrapped to add a
 * button or the F3 key. The closing rightOnly() entry names no window at all. mainMenuTables()
 * puts the result after the purchase menu and before the repair menu.
 */
#include "main_menu_tables.h"

namespace app {

// Several windows have a second way in, so renaming one means changing more than this table:
// w_cx_cpkc, w_skjsmxb and w_yfkbb_ysk also stand in the purchase menu, and w_sfcmx_v in the stock
// menu.
MenuDropDown salesMenu()
{
    // An entry's first text and its caption are separate values and may differ: 应收应付报表 goes with
    // the caption 应收,应付报表, while its button has the shorter 应收,应付. Editing one leaves the others
    // as they were.
    return {QStringLiteral("销售管理"), QStringLiteral("销售管理[&D]"), {
        withShortcut(opens(QStringLiteral("销售录入"), QStringLiteral("销售录入\tF3"), QStringLiteral("w_xsd")), kShortcutF3),
        opens(QStringLiteral("销售退货"), QStringLiteral("销售退货"), QStringLiteral("w_xsd_th")),
        opens(QStringLiteral("到期单据提醒"), QStringLiteral("到期单据提醒"), QStringLiteral("w_dqdj")),
        opens(QStringLiteral("报价单"), QStringLiteral("报价单"), QStringLiteral("w_bjd")),
        opens(QStringLiteral("收款录入"), QStringLiteral("收款录入"), QStringLiteral("w_skd")),
        separator(QStringLiteral("m_-5")),
        opens(QStringLiteral("销售换机"), QStringLiteral("销售换机"), QStringLiteral("w_xshj")),
        opens(QStringLiteral("销售换机查询"), QStringLiteral("销售换机查询"), QStringLiteral("w_cx_xshj")),
        separator(QStringLiteral("m_-10")),
        withButton(opens(QStringLiteral("销售查询"), QStringLiteral("销售查询"), QStringLiteral("w_cx_xs")),
                   QStringLiteral("pic\\kj03.ico"), QStringLiteral("销售查询"), QStringLiteral("销售查询")),
        opens(QStringLiteral("收款查询"), QStringLiteral("收款查询"), QStringLiteral("w_cx_sk")),
        opens(QStringLiteral("销售日报"), QStringLiteral("销售日报"), QStringLiteral("w_xsrb")),
        opens(QStringLiteral("销货清单"), QStringLiteral("销货清单"), QStringLiteral("w_xhqd")),
        opens(QStringLiteral("销售资金日报"), QStringLiteral("销售资金日报"), QStringLiteral("w_xszjrb")),
        opens(QStringLiteral("销售利润"), QStringLiteral("销售利润"), QStringLiteral("w_xslr")),
        opens(QStringLiteral("业务员业绩"), QStringLiteral("业务员业绩"), QStringLiteral("w_ywyyj")),
        withButton(opens(QStringLiteral("销售对帐单"), QStringLiteral("销售对帐单"), QStringLiteral("w_skjsmxb")),
                   QStringLiteral("pic\\kj04.ico"), QStringLiteral("销售对帐"), QStringLiteral("销售对帐单")),
        withButton(opens(QStringLiteral("应收应付报表"), QStringLiteral("应收,应付报表"), QStringLiteral("w_yfkbb_ysk")),
                   QStringLiteral("pic\\kj05.ico"), QStringLiteral("应收,应付"), QStringLiteral("应收,应付报表")),
        withButton(opens(QStringLiteral("库存查询"), QStringLiteral("库存查询"), QStringLiteral("w_cx_cpkc")),
                   QStringLiteral("pic\\kj06.ico"), QStringLiteral("库存查询"), QStringLiteral("库存查询")),
        opens(QStringLiteral("销售商品统计表"), QStringLiteral("销售商品统计表"), QStringLiteral("w_xssptj")),
        separator(QStringLiteral("m_-4")),
        opens(QStringLiteral("库存收发明细帐"), QStringLiteral("库存收发明细帐"), QStringLiteral("w_sfcmx_v")),
        opens(QStringLiteral("销售排行"), QStringLiteral("销售排行"), QStringLiteral("w_xsph")),
        // Not shown: the right of the sales and repair pages' entries of that caption.
        rightOnly(QStringLiteral("外出服务记录"), QStringLiteral("外出服务记录")),
    }};
}

} // namespace app
