/*
 * Builds two drop-downs, one for repairs and one for stock, each as a fresh value that
 * mainMenuTables() places side by side. Entries made with opens() name the window they lead to,
 * while those made with captionOnly() and rightOnly() pass just two texts and no window.
 */
#include "main_menu_tables.h"

namespace app {

MenuDropDown repairMenu()
{
    // The button text 维修查询 is shorter than the menu caption 维修业务查询; both belong to the one entry
    // that opens w_cx_wxd.
    return {QStringLiteral("维修管理"), QStringLiteral("维修管理[&E]"), {
        opens(QStringLiteral("维修业务录入"), QStringLiteral("维修业务录入"), QStringLiteral("w_wxd")),
        withButton(opens(QStringLiteral("维修业务查询"), QStringLiteral("维修业务查询"), QStringLiteral("w_cx_wxd")),
                   QStringLiteral("pic\\kj07.ico"), QStringLiteral("维修查询"), QStringLiteral("维修业务查询")),
    }};
}

// The window w_sfcmx_v, opened here as 库存明细帐查询, is the one the sales menu opens as 库存收发明细帐, so a
// change to that window shows from both menus.
MenuDropDown stockMenu()
{
    // 材料领用 … 成品组装 open nothing here: they carry the rights that the stock page's
    // entries of the same captions are guarded by; the bar does not show the last two.
    return {QStringLiteral("库存管理"), QStringLiteral("库存管理[&T]"), {
        opens(QStringLiteral("仓库调拨"), QStringLiteral("仓库调拨"), QStringLiteral("w_ckdb_pl")),
        opens(QStringLiteral("库存盘点"), QStringLiteral("库存盘点"), QStringLiteral("w_cktz")),
        opens(QStringLiteral("仓库调拨查询"), QStringLiteral("仓库调拨查询"), QStringLiteral("w_cx_ckdb")),
        opens(QStringLiteral("库存盘点查询"), QStringLiteral("库存盘点查询"), QStringLiteral("w_cx_cktz")),
        separator(QStringLiteral("m_-")),
        captionOnly(QStringLiteral("材料领用"), QStringLiteral("材料领用")),
        captionOnly(QStringLiteral("其它入库"), QStringLiteral("其它入库")),
        captionOnly(QStringLiteral("材料领用查询"), QStringLiteral("材料领用查询")),
        captionOnly(QStringLiteral("其它入库查询"), QStringLiteral("其它入库查询")),
        rightOnly(QStringLiteral("成品拆分"), QStringLiteral("成品拆分")),
        rightOnly(QStringLiteral("成品组装"), QStringLiteral("成品组装")),
        separator(QStringLiteral("m_-13")),
        opens(QStringLiteral("商品库存数量查询"), QStringLiteral("商品库存数量查询"), QStringLiteral("w_cx_cpkc_sl")),
        opens(QStringLiteral("库存明细帐查询"), QStringLiteral("库存明细帐查询"), QStringLiteral("w_sfcmx_v")),
        opens(QStringLiteral("收发存报表"), QStringLiteral("收发存报表"), QStringLiteral("w_sfcbb")),
        opens(QStringLiteral("库存报警"), QStringLiteral("库存报警"), QStringLiteral("w_kcbj")),
        separator(QStringLiteral("m_-9")),
    }};
}

} // namespace app
