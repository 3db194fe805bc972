/*
 * Builds the purchasing drop-down as one returned value and keeps nothing between calls. An entry
 * starts from opens(), which ties two texts to a window name, and withButton() or withShortcut()
 * wraps that result to add to it. mainMenuTables() calls the function and places the result
 * between the opening and sales menus.
 */
#include "main_menu_tables.h"

namespace app {

MenuDropDown purchaseMenu()
{
    // F2 stands twice in the 采购入库单 entry, as text after the tab and as kShortcutF2, so a change of
    // key has to touch both. The windows w_cx_cpkc, w_skjsmxb and w_yfkbb_ysk are opened from the
    // sales menu too, under texts of its own.
    return {QStringLiteral("进货管理"), QStringLiteral("采购管理[&C]"), {
        withButton(opens(QStringLiteral("经营历程"), QStringLiteral("经营历程"), QStringLiteral("w_jylc")),
                   QStringLiteral("pic\\kj01.ico"), QStringLiteral("经营历程"), QStringLiteral("经营活动一览表")),
        withShortcut(opens(QStringLiteral("进货单"), QStringLiteral("采购入库单\tF2"), QStringLiteral("w_ysd")), kShortcutF2),
        opens(QStringLiteral("进货退货"), QStringLiteral("采购退货单"), QStringLiteral("w_jh_th")),
        opens(QStringLiteral("进货调价"), QStringLiteral("进价调价单"), QStringLiteral("w_jhtj")),
        opens(QStringLiteral("付款单"), QStringLiteral("付款单"), QStringLiteral("w_fkd")),
        opens(QStringLiteral("商品库存"), QStringLiteral("商品库存"), QStringLiteral("w_cx_cpkc")),
        separator(QStringLiteral("m_-7")),
        withButton(opens(QStringLiteral("进货查询"), QStringLiteral("采购查询"), QStringLiteral("w_cx_jhd")),
                   QStringLiteral("pic\\kj02.ico"), QStringLiteral("进货查询"), QStringLiteral("进货查询")),
        opens(QStringLiteral("进货调价查询"), QStringLiteral("进货调价查询"), QStringLiteral("w_cx_jhtj")),
        opens(QStringLiteral("付款查询"), QStringLiteral("付款查询"), QStringLiteral("w_cx_fk")),
        withButton(opens(QStringLiteral("串号查询"), QStringLiteral("串号查询"), QStringLiteral("w_sjch_cx")),
                   QStringLiteral("pic\\kj14.ico"), QStringLiteral("串号查询"), QStringLiteral("手机串号查询")),
        separator(QStringLiteral("m_-8")),
        opens(QStringLiteral("进货日报"), QStringLiteral("进货日报"), QStringLiteral("w_jhrb")),
        opens(QStringLiteral("客户对帐单"), QStringLiteral("客户对帐单"), QStringLiteral("w_skjsmxb")),
        opens(QStringLiteral("应收应付款报表"), QStringLiteral("应收,应付款报表"), QStringLiteral("w_yfkbb_ysk")),
        opens(QStringLiteral("进货商品统计表"), QStringLiteral("进货商品统计表"), QStringLiteral("w_jhsptj")),
    }};
}

} // namespace app
