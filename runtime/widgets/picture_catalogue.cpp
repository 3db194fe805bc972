/*
 * Answers what size, look, icon and caption belong to a picture name, from a constant table built
 * into the program. A caller asks findCatalogueEntry first; where that gives nullptr, fallbackSize
 * and fallbackLook work out an answer from the end of the name alone. Those two do not consult the
 * table, so the order matters: for res/xtb.jpg the table says 16 by 16 and Tile, while the
 * fallbacks say 96 by 72 and Panel. Nothing here changes at run time, so calls need no set-up and
 * do not affect one another.
 */
#include "picture_catalogue.h"

#include <array>

namespace rt::pictures {
namespace {

// Every picture the declarations name. The navigation tree shows "pic\t….gif" on the
// current row and the row under the pointer, and "pic\t…_1.gif" on the others, so there
// the name without "_1" is the highlighted one. Sizes follow the controls that show the
// pictures at their own size (converted from layout units), or the sizes stated
// for the icons; a stretched picture only needs a sensible aspect.
constexpr std::array<CatalogueEntry, 147> kEntries{{
    {u"res/登录1.jpg", 83, 28, PlaceholderLook::LogInButton, false, u"dialog-ok-apply", u"登 录"},
    {u"res/登录2.jpg", 83, 28, PlaceholderLook::LogInButton, true, u"dialog-ok-apply", u"登 录"},
    {u"res/退出1.jpg", 83, 28, PlaceholderLook::LogInButton, false, u"application-exit", u"退 出"},
    {u"res/退出2.jpg", 83, 28, PlaceholderLook::LogInButton, true, u"application-exit", u"退 出"},
    {u"res/dlnew.jpg", 546, 253, PlaceholderLook::LogInBackdrop, false, nullptr},
    {u"res/启动画面.jpg", 539, 312, PlaceholderLook::Splash, false, nullptr},
    {u"res/logo1.jpg", 196, 65, PlaceholderLook::Logo, false, nullptr},
    {u"res/logo2.jpg", 138, 36, PlaceholderLook::Logo, false, nullptr},
    {u"res/new.jpg", 1307, 64, PlaceholderLook::Banner, false, nullptr},
    {u"res/xtb.jpg", 16, 16, PlaceholderLook::Tile, false, u"view-list-details"},
    {u"res/dept.bmp", 16, 16, PlaceholderLook::Tile, false, u"go-home"},
    {u"res/仓库商品调拨.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-financial-transfer"},
    {u"res/仓库商品调拨_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-financial-transfer"},
    {u"res/关于手机软件.jpg", 40, 40, PlaceholderLook::Panel, false, u"help-about"},
    {u"res/关于手机软件_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"help-about"},
    {u"res/其他费用支出.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-expenses-categories"},
    {u"res/其他费用支出_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-expenses-categories"},
    {u"res/其它费用收入.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-income-categories"},
    {u"res/其它费用收入_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-income-categories"},
    {u"res/员工档案录入.jpg", 40, 40, PlaceholderLook::Panel, false, u"contact-new"},
    {u"res/员工档案录入_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"contact-new"},
    {u"res/商品库存查询.jpg", 40, 40, PlaceholderLook::Panel, false, u"package-x-generic"},
    {u"res/商品库存查询_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"package-x-generic"},
    {u"res/商品档案信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"smartphone"},
    {u"res/商品档案信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"smartphone"},
    {u"res/商品类别信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-categories"},
    {u"res/商品类别信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-categories"},
    {u"res/商品销售查询.jpg", 40, 40, PlaceholderLook::Panel, false, u"office-chart-bar"},
    {u"res/商品销售查询_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"office-chart-bar"},
    {u"res/客户报价单据.jpg", 40, 40, PlaceholderLook::Panel, false, u"document-edit"},
    {u"res/客户报价单据_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"document-edit"},
    {u"res/库存盘点录入.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-pim-tasks"},
    {u"res/库存盘点录入_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-pim-tasks"},
    {u"res/往来单位信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"office-address-book"},
    {u"res/往来单位信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"office-address-book"},
    {u"res/手机串号查询.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-barcode"},
    {u"res/手机串号查询_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-barcode"},
    {u"res/批发销售单据.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-financial-list"},
    {u"res/批发销售单据_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-financial-list"},
    {u"res/数据文件备份.jpg", 40, 40, PlaceholderLook::Panel, false, u"document-save-all"},
    {u"res/数据文件备份_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"document-save-all"},
    {u"res/期初商品库存.jpg", 40, 40, PlaceholderLook::Panel, false, u"folder-tar"},
    {u"res/期初商品库存_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"folder-tar"},
    {u"res/期初应收应付.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-loan"},
    {u"res/期初应收应付_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-loan"},
    {u"res/期初银行帐户.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-bank-account-savings"},
    {u"res/期初银行帐户_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-bank-account-savings"},
    {u"res/机构仓库信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"go-home"},
    {u"res/机构仓库信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"go-home"},
    {u"res/材料领用开单.jpg", 40, 40, PlaceholderLook::Panel, false, u"document-export"},
    {u"res/材料领用开单_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"document-export"},
    {u"res/用户单位信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"x-office-contact"},
    {u"res/用户单位信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"x-office-contact"},
    {u"res/用户密码修改.jpg", 40, 40, PlaceholderLook::Panel, false, u"dialog-password"},
    {u"res/用户密码修改_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"dialog-password"},
    {u"res/用户权限管理.jpg", 40, 40, PlaceholderLook::Panel, false, u"preferences-desktop-user-password"},
    {u"res/用户权限管理_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"preferences-desktop-user-password"},
    {u"res/维修业务录入.jpg", 40, 40, PlaceholderLook::Panel, false, u"configure"},
    {u"res/维修业务录入_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"configure"},
    {u"res/维修业务查询.jpg", 40, 40, PlaceholderLook::Panel, false, u"system-search"},
    {u"res/维修业务查询_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"system-search"},
    {u"res/费用科目信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-financial-categories"},
    {u"res/费用科目信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-financial-categories"},
    {u"res/采购付款开单.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-financial-payment-mode"},
    {u"res/采购付款开单_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-financial-payment-mode"},
    {u"res/采购进货开单.jpg", 40, 40, PlaceholderLook::Panel, false, u"document-import"},
    {u"res/采购进货开单_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"document-import"},
    {u"res/采购进货查询.jpg", 40, 40, PlaceholderLook::Panel, false, u"go-down-search"},
    {u"res/采购进货查询_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"go-down-search"},
    {u"res/银行帐户信息.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-bank-account"},
    {u"res/银行帐户信息_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"view-bank-account"},
    {u"res/销售换机开单.jpg", 40, 40, PlaceholderLook::Panel, false, u"phone"},
    {u"res/销售换机开单_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"phone"},
    {u"res/销售结算开单.jpg", 40, 40, PlaceholderLook::Panel, false, u"wallet-open"},
    {u"res/销售结算开单_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"wallet-open"},
    {u"res/销售退货单据.jpg", 40, 40, PlaceholderLook::Panel, false, u"edit-undo"},
    {u"res/销售退货单据_1.jpg", 40, 40, PlaceholderLook::Panel, true, u"edit-undo"},
    {u"res/进价调价单据.jpg", 40, 40, PlaceholderLook::Panel, false, u"view-currency-list"},
    {u"res/箭头指右.jpg", 43, 15, PlaceholderLook::ArrowRight, false, nullptr},
    {u"res/箭头指左.jpg", 43, 20, PlaceholderLook::ArrowLeft, false, nullptr},
    {u"res/jt05.jpg", 44, 28, PlaceholderLook::ArrowRight, false, nullptr},
    {u"res/jt03.jpg", 44, 30, PlaceholderLook::ArrowRight, false, nullptr},
    {u"res/l_down.bmp", 101, 101, PlaceholderLook::ArrowDownLeft, false, nullptr},
    {u"res/r_down.bmp", 101, 101, PlaceholderLook::ArrowDownRight, false, nullptr},
    {u"pic/t.gif", 38, 38, PlaceholderLook::Tile, true, u"document-properties"},
    {u"pic/t_1.gif", 38, 38, PlaceholderLook::Tile, false, u"document-properties"},
    {u"pic/t2.gif", 38, 38, PlaceholderLook::Tile, true, u"view-calendar"},
    {u"pic/t2_1.gif", 38, 38, PlaceholderLook::Tile, false, u"view-calendar"},
    {u"pic/t3.gif", 38, 38, PlaceholderLook::Tile, true, u"document-import"},
    {u"pic/t3_1.gif", 38, 38, PlaceholderLook::Tile, false, u"document-import"},
    {u"pic/t4.gif", 24, 24, PlaceholderLook::Tile, true, u"smartphone"},
    {u"pic/t4_1.gif", 24, 24, PlaceholderLook::Tile, false, u"smartphone"},
    {u"pic/t5.gif", 24, 24, PlaceholderLook::Tile, true, u"package-x-generic"},
    {u"pic/t5_1.gif", 24, 24, PlaceholderLook::Tile, false, u"package-x-generic"},
    {u"pic/t6.gif", 38, 38, PlaceholderLook::Tile, true, u"view-bank"},
    {u"pic/t6_1.gif", 38, 38, PlaceholderLook::Tile, false, u"view-bank"},
    {u"pic/t7.gif", 38, 38, PlaceholderLook::Tile, true, u"preferences-system"},
    {u"pic/t7_1.gif", 38, 38, PlaceholderLook::Tile, false, u"preferences-system"},
    {u"pic/t8.gif", 32, 32, PlaceholderLook::Tile, true, u"application-exit"},
    {u"pic/t8_1.gif", 32, 32, PlaceholderLook::Tile, false, u"application-exit"},
    {u"pic/hg.jpg", 124, 36, PlaceholderLook::TreeRow, false, nullptr},
    {u"pic/zc.jpg", 124, 36, PlaceholderLook::TreeRow, true, nullptr},
    {u"pic/jr.jpg", 124, 36, PlaceholderLook::TreeRowCurrent, true, nullptr},
    {u"pic/kj01.ico", 32, 32, PlaceholderLook::Tile, false, u"view-calendar-timeline"},
    {u"pic/kj02.ico", 32, 32, PlaceholderLook::Tile, false, u"go-down-search"},
    {u"pic/kj03.ico", 32, 32, PlaceholderLook::Tile, false, u"go-up-search"},
    {u"pic/kj04.ico", 32, 32, PlaceholderLook::Tile, false, u"view-documents-finances"},
    {u"pic/kj05.ico", 32, 32, PlaceholderLook::Tile, false, u"taxes-finances"},
    {u"pic/kj06.ico", 32, 32, PlaceholderLook::Tile, false, u"package-x-generic"},
    {u"pic/kj07.ico", 32, 32, PlaceholderLook::Tile, false, u"system-search"},
    {u"pic/kj08.ico", 32, 32, PlaceholderLook::Tile, false, u"view-bank"},
    {u"pic/kj09.ico", 32, 32, PlaceholderLook::Tile, false, u"document-save-all"},
    {u"pic/kj10.ico", 32, 32, PlaceholderLook::Tile, false, u"help-about"},
    {u"pic/kj11.ico", 32, 32, PlaceholderLook::Tile, false, u"help-contents"},
    {u"pic/kj12.ico", 32, 32, PlaceholderLook::Tile, false, u"view-statistics"},
    {u"pic/kj13.ico", 32, 32, PlaceholderLook::Tile, false, u"application-exit"},
    {u"pic/kj14.ico", 32, 32, PlaceholderLook::Tile, false, u"view-barcode"},
    {u"pic/qq.ico", 32, 32, PlaceholderLook::Tile, false, u"im-qq"},
    {u"pic/qqq.ico", 32, 32, PlaceholderLook::Tile, false, u"system-users"},
    {u"pic/ie.ico", 32, 32, PlaceholderLook::Tile, false, u"internet-web-browser"},
    {u"pic/taobao.ico", 32, 32, PlaceholderLook::Tile, false, u"get-hot-new-stuff"},
    {u"pics/kj.ico", 32, 32, PlaceholderLook::Tile, false, u"document-new"},
    {u"pics/xiao.ico", 32, 32, PlaceholderLook::Tile, false, u"dialog-cancel"},
    {u"pics/save.ico", 32, 32, PlaceholderLook::Tile, false, u"document-save"},
    {u"pics/query.ico", 32, 32, PlaceholderLook::Tile, false, u"edit-find"},
    {u"pics/quan.ico", 32, 32, PlaceholderLook::Tile, false, u"system-run"},
    {u"pics/print.ico", 32, 32, PlaceholderLook::Tile, false, u"document-print"},
    {u"pics/modify.ico", 32, 32, PlaceholderLook::Tile, false, u"document-edit"},
    {u"pics/help.ico", 32, 32, PlaceholderLook::Tile, false, u"help-contents"},
    {u"pics/exit.ico", 32, 32, PlaceholderLook::Tile, false, u"application-exit"},
    {u"pics/delete.ico", 32, 32, PlaceholderLook::Tile, false, u"edit-delete"},
    {u"ORDERUP.BMP", 11, 11, PlaceholderLook::SortUp, false, nullptr},
    {u"ORDERDW.BMP", 11, 11, PlaceholderLook::SortDown, false, nullptr},
    {u"garrow.gif", 16, 16, PlaceholderLook::ArrowRight, false, nullptr},
    {u"Xsbj.bmp", 48, 48, PlaceholderLook::Tile, false, u"view-categories"},
    {u"Rkth.bmp", 48, 48, PlaceholderLook::Tile, false, u"view-list-tree"},
    {u"SC0312.gif", 48, 48, PlaceholderLook::Tile, false, u"meeting-organizer"},
    {u"40.jpg", 48, 48, PlaceholderLook::Tile, false, u"applications-education"},
    {u"user2.bmp", 16, 16, PlaceholderLook::Tile, false, u"user-identity"},
    {u"None.bmp", 16, 16, PlaceholderLook::Blank, false, nullptr},
    {u"report1.bmp", 16, 16, PlaceholderLook::Tile, false, u"x-office-spreadsheet"},
    {u"Root.bmp", 16, 16, PlaceholderLook::Tile, false, u"folder-documents"},
    {u"Leaf.bmp", 16, 16, PlaceholderLook::Tile, false, u"x-office-document"},
    {u"inst.ico", 16, 16, PlaceholderLook::Tile, false, u"applications-education-university"},
    {u"Documents.ico", 16, 16, PlaceholderLook::Tile, false, u"document-multiple"},
    {u"row.ico", 32, 32, PlaceholderLook::Tile, false, u"view-form-table"},
    {u"pic.bmp", 96, 128, PlaceholderLook::Photo, false, nullptr},
}};

} // namespace

// Hands out the whole table in the order it is written, which is neither alphabetical nor sorted
// by size, so a caller must not search it by halving. The array's length is written out as 147 and
// has to follow the rows: one row more than that does not compile, while a length above the number
// of rows adds value-initialised entries at the end, which this view and the lookup would both
// walk over.
std::span<const CatalogueEntry> catalogue()
{
    // The span only points at the array and copies no rows. The array has static storage, so the
    // view may be kept for as long as the program runs, and its elements are const.
    return kEntries;
}

const CatalogueEntry* findCatalogueEntry(QStringView normalised)
{
    // A plain walk from the top, at most 147 comparisons, which is what lets rows be added
    // anywhere in the table. The first match wins, so a second row whose name differed only in
    // case would not be reached. The whole name has to agree: pic/t.gif does not stop at
    // pic/t_1.gif or pic/t2.gif, which matters because such neighbours differ in highlight or
    // icon.
    for (const CatalogueEntry& entry : kEntries)
        if (normalised.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    // A name without a row is an ordinary result that callers have to test for before reading the
    // entry. An empty name ends here as well, since each row has a name.
    return nullptr;
}

// Gives a size in pixels to a name the table does not hold. It asks fallbackLook instead of
// testing the extension itself, so size and look agree: an extension added to the list there gets
// the larger size here without another change. Called for a name that does have a row, it ignores
// the size stated there; res/logo2.jpg would give 96 by 72 and not 138 by 36.
QSize fallbackSize(QStringView normalised)
{
    // Photo-like names get a 4 to 3 landscape shape: scans/a.PNG comes out as Panel and so as 96
    // by 72.
    if (fallbackLook(normalised) == PlaceholderLook::Panel)
        return QSize(96, 72);
    // Other names get a square, the size the table also gives its numbered pic/kj icons. An empty
    // name or one without an extension ends here too.
    return QSize(32, 32);
}

// Chooses between two looks by the end of the name alone; the picture's contents are not opened
// and the folder plays no part. The remaining looks, such as the arrows, the logos or the log-in
// buttons, come only from table rows, so a new picture that needs one of them must be given a row.
// fallbackSize tests for Panel, so another look returned from here would get the 32 by 32 square
// until a size is added there.
PlaceholderLook fallbackLook(QStringView normalised)
{
    // The dot is part of what is compared, and only the end of the name counts: a.JPEG matches in
    // spite of its case, while ajpg and a.jpg.bmp do not. The .jpeg spelling needs its own item
    // because .jpg is not an ending of it.
    for (const char16_t* photoLike : {u".jpg", u".jpeg", u".png"})
        if (normalised.endsWith(QStringView(photoLike), Qt::CaseInsensitive))
            return PlaceholderLook::Panel;
    // The extensions .bmp, .gif and .ico arrive here together with unknown ones, so the function
    // has an answer for whatever name it is given and callers need no failure case.
    return PlaceholderLook::Tile;
}

} // namespace rt::pictures
