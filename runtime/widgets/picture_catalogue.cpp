#include "picture_catalogue.h"

#include <array>

namespace rt::pictures {
namespace {

// Every picture the declarations name. Sizes follow the controls that show the
// pictures at their own size (converted from layout units), or the sizes stated
// for the icons; a stretched picture only needs a sensible aspect.
constexpr std::array<CatalogueEntry, 147> kEntries{{
    {u"res/登录1.jpg", 83, 28, PlaceholderLook::Panel, false},
    {u"res/登录2.jpg", 83, 28, PlaceholderLook::Panel, true},
    {u"res/退出1.jpg", 83, 28, PlaceholderLook::Panel, false},
    {u"res/退出2.jpg", 83, 28, PlaceholderLook::Panel, true},
    {u"res/dlnew.jpg", 546, 253, PlaceholderLook::Backdrop, false},
    {u"res/启动画面.jpg", 539, 312, PlaceholderLook::Backdrop, false},
    {u"res/logo1.jpg", 196, 65, PlaceholderLook::Panel, false},
    {u"res/logo2.jpg", 138, 36, PlaceholderLook::Panel, false},
    {u"res/new.jpg", 1307, 64, PlaceholderLook::Backdrop, false},
    {u"res/xtb.jpg", 16, 16, PlaceholderLook::Tile, false},
    {u"res/dept.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"res/仓库商品调拨.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/仓库商品调拨_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/关于手机软件.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/关于手机软件_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/其他费用支出.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/其他费用支出_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/其它费用收入.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/其它费用收入_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/员工档案录入.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/员工档案录入_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/商品库存查询.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/商品库存查询_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/商品档案信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/商品档案信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/商品类别信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/商品类别信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/商品销售查询.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/商品销售查询_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/客户报价单据.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/客户报价单据_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/库存盘点录入.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/库存盘点录入_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/往来单位信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/往来单位信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/手机串号查询.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/手机串号查询_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/批发销售单据.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/批发销售单据_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/数据文件备份.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/数据文件备份_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/期初商品库存.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/期初商品库存_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/期初应收应付.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/期初应收应付_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/期初银行帐户.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/期初银行帐户_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/机构仓库信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/机构仓库信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/材料领用开单.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/材料领用开单_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/用户单位信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/用户单位信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/用户密码修改.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/用户密码修改_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/用户权限管理.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/用户权限管理_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/维修业务录入.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/维修业务录入_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/维修业务查询.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/维修业务查询_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/费用科目信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/费用科目信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/采购付款开单.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/采购付款开单_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/采购进货开单.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/采购进货开单_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/采购进货查询.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/采购进货查询_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/银行帐户信息.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/银行帐户信息_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/销售换机开单.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/销售换机开单_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/销售结算开单.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/销售结算开单_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/销售退货单据.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/销售退货单据_1.jpg", 40, 40, PlaceholderLook::Panel, true},
    {u"res/进价调价单据.jpg", 40, 40, PlaceholderLook::Panel, false},
    {u"res/箭头指右.jpg", 43, 15, PlaceholderLook::ArrowRight, false},
    {u"res/箭头指左.jpg", 43, 20, PlaceholderLook::ArrowLeft, false},
    {u"res/jt05.jpg", 44, 28, PlaceholderLook::ArrowRight, false},
    {u"res/jt03.jpg", 44, 30, PlaceholderLook::ArrowRight, false},
    {u"res/l_down.bmp", 101, 101, PlaceholderLook::ArrowDownLeft, false},
    {u"res/r_down.bmp", 101, 101, PlaceholderLook::ArrowDownRight, false},
    {u"pic/t.gif", 38, 38, PlaceholderLook::Tile, false},
    {u"pic/t_1.gif", 38, 38, PlaceholderLook::Tile, true},
    {u"pic/t2.gif", 38, 38, PlaceholderLook::Tile, false},
    {u"pic/t2_1.gif", 38, 38, PlaceholderLook::Tile, true},
    {u"pic/t3.gif", 38, 38, PlaceholderLook::Tile, false},
    {u"pic/t3_1.gif", 38, 38, PlaceholderLook::Tile, true},
    {u"pic/t4.gif", 24, 24, PlaceholderLook::Tile, false},
    {u"pic/t4_1.gif", 24, 24, PlaceholderLook::Tile, true},
    {u"pic/t5.gif", 24, 24, PlaceholderLook::Tile, false},
    {u"pic/t5_1.gif", 24, 24, PlaceholderLook::Tile, true},
    {u"pic/t6.gif", 38, 38, PlaceholderLook::Tile, false},
    {u"pic/t6_1.gif", 38, 38, PlaceholderLook::Tile, true},
    {u"pic/t7.gif", 38, 38, PlaceholderLook::Tile, false},
    {u"pic/t7_1.gif", 38, 38, PlaceholderLook::Tile, true},
    {u"pic/t8.gif", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/t8_1.gif", 32, 32, PlaceholderLook::Tile, true},
    {u"pic/hg.jpg", 124, 36, PlaceholderLook::Backdrop, false},
    {u"pic/zc.jpg", 124, 36, PlaceholderLook::Backdrop, true},
    {u"pic/jr.jpg", 124, 36, PlaceholderLook::Backdrop, true},
    {u"pic/kj01.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj02.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj03.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj04.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj05.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj06.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj07.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj08.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj09.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj10.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj11.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj12.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj13.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/kj14.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/qq.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/qqq.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/ie.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic/taobao.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/kj.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/xiao.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/save.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/query.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/quan.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/print.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/modify.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/help.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/exit.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pics/delete.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"ORDERUP.BMP", 11, 11, PlaceholderLook::SortUp, false},
    {u"ORDERDW.BMP", 11, 11, PlaceholderLook::SortDown, false},
    {u"garrow.gif", 16, 16, PlaceholderLook::ArrowRight, false},
    {u"Xsbj.bmp", 48, 48, PlaceholderLook::Tile, false},
    {u"Rkth.bmp", 48, 48, PlaceholderLook::Tile, false},
    {u"SC0312.gif", 48, 48, PlaceholderLook::Tile, false},
    {u"40.jpg", 48, 48, PlaceholderLook::Tile, false},
    {u"user2.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"None.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"report1.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"Root.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"Leaf.bmp", 16, 16, PlaceholderLook::Tile, false},
    {u"inst.ico", 16, 16, PlaceholderLook::Tile, false},
    {u"Documents.ico", 16, 16, PlaceholderLook::Tile, false},
    {u"row.ico", 32, 32, PlaceholderLook::Tile, false},
    {u"pic.bmp", 96, 128, PlaceholderLook::Photo, false},
}};

} // namespace

std::span<const CatalogueEntry> catalogue()
{
    return kEntries;
}

const CatalogueEntry* findCatalogueEntry(QStringView normalised)
{
    for (const CatalogueEntry& entry : kEntries)
        if (normalised.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QSize fallbackSize(QStringView normalised)
{
    if (fallbackLook(normalised) == PlaceholderLook::Panel)
        return QSize(96, 72);
    return QSize(32, 32);
}

PlaceholderLook fallbackLook(QStringView normalised)
{
    for (const char16_t* photoLike : {u".jpg", u".jpeg", u".png"})
        if (normalised.endsWith(QStringView(photoLike), Qt::CaseInsensitive))
            return PlaceholderLook::Panel;
    return PlaceholderLook::Tile;
}

} // namespace rt::pictures
