/*
 * Builds the table that describes each document pick list: its window class, title, size, list
 * definition, search shape, opening parameter and control positions. Lists that look alike share
 * one layout constant. buildMembers() takes an entry with the common fields filled in from
 * member(), changes what is special to that list, and then copies it into the vector.
 * documentPickLists() builds the vector once and hands out the same one on each call, so the
 * window factories can refer to its entries instead of copying them.
 */
#include "pick_list_member.h"

namespace pickers {

namespace {

// The purchase receipt list's arrangement, which the sales list shares.
const PickListLayout kWithDateSearch{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {507, 68, 704, 84},
    .rb_1 = {1225, 8, 457, 92},
    .rb_2 = {1225, 96, 475, 92},
    .st_2 = {1769, 8, 402, 60},
    .em_1 = {1769, 84, 434, 88},
    .cb_3 = {2208, 80, 274, 96},
    .cb_1 = {613, 1512, 361, 108},
    .cb_2 = {1097, 1512, 361, 108},
    .dw_1 = {50, 220, 2336, 1208},
    .gb_1 = {27, 164, 2382, 1304},
};

// The purchase return list's arrangement, which the sales returns and receipts share.
const PickListLayout kWithoutDateSearch{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {507, 68, 855, 84},
    .rb_1 = {1390, 16, 457, 92},
    .rb_2 = {1390, 104, 475, 92},
    .cb_1 = {613, 1512, 361, 108},
    .cb_2 = {1097, 1512, 361, 108},
    .dw_1 = {50, 220, 2043, 1208},
    .gb_1 = {27, 164, 2103, 1304},
};

// Here rb_2 and em_1 share space: rb_2 spans x 1522 to 2071 and y 100 to 180, em_1 x 1440 to 1874
// and y 84 to 172. The one list with this layout, w_sel_ckdb, hides rb_2; a list that shows both
// needs other positions.
const PickListLayout kTransfers{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {421, 68, 613, 84},
    .rb_1 = {1056, 64, 402, 80},
    .rb_2 = {1522, 100, 549, 80},
    .st_2 = {1440, 8, 402, 60},
    .em_1 = {1440, 84, 434, 88},
    .cb_3 = {1879, 80, 274, 96},
    .cb_1 = {663, 1480, 361, 108},
    .cb_2 = {1147, 1480, 361, 108},
    .dw_1 = {50, 220, 2048, 1160},
    .gb_1 = {27, 164, 2098, 1264},
};

// st_2, em_1 and cb_3 are left at their defaults, as the lists with this layout have no date
// search.
const PickListLayout kExchanges{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {507, 68, 923, 84},
    .rb_1 = {1522, 16, 402, 80},
    .rb_2 = {1522, 100, 549, 80},
    .cb_1 = {663, 1480, 361, 108},
    .cb_2 = {1147, 1480, 361, 108},
    .dw_1 = {41, 216, 2240, 1160},
    .gb_1 = {27, 164, 2281, 1264},
};

// The exchange list's arrangement around a narrower list.
PickListLayout withList(PickListLayout layout, const rt::UnitRect& list, const rt::UnitRect& frame)
{
    // The list and its frame change together, because the frame has to enclose the list: 50 + 2048
    // = 2098 stays inside 27 + 2098 = 2125. `layout` is a copy, so the arrangement passed in keeps
    // its own values.
    layout.dw_1 = list;
    layout.gb_1 = frame;
    return layout;
}

// Has to stay below kExchanges, since objects at namespace scope in one file are initialised in
// the order of their definitions. The frame's right edge moves from 2308 to 2125, which fits the
// 2171 wide windows that use it.
const PickListLayout kAdjustmentsAndRepairs = withList(kExchanges, {50, 220, 2048, 1160}, {27, 164, 2098, 1264});

// Has no rb_1 or rb_2 position: the NumberOnly lists that use it offer no choice of search mode.
const PickListLayout kQuotations{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {507, 68, 855, 84},
    .cb_1 = {500, 1440, 361, 108},
    .cb_2 = {950, 1440, 361, 108},
    .dw_1 = {50, 220, 1694, 1160},
    .gb_1 = {27, 164, 1740, 1264},
};

const QString kMnemonic = QStringLiteral("按客户助记码");

// Fills the fields that every list needs and gives rb_2 the mnemonic caption. The parameter,
// rb_1Preset, rb_2Visible and secondColumn keep the defaults of PickListMember until the caller
// changes them. The title is read as UTF-8 because it is Chinese; the class and definition names
// are read as Latin-1, so they must stay plain ASCII.
PickListMember member(const char* className, const char* title, int width, int height, const char* definition,
                      PickListShape shape, const PickListLayout& layout)
{
    PickListMember m;
    m.className = QString::fromLatin1(className);
    m.title = QString::fromUtf8(title);
    m.width = width;
    m.height = height;
    m.definition = QString::fromLatin1(definition);
    m.shape = shape;
    m.rb_2Caption = kMnemonic;
    m.layout = layout;
    return m;
}

std::vector<PickListMember> buildMembers()
{
    using enum PickListShape;
    std::vector<PickListMember> members;

    // push_back stores a copy, so an entry has to be complete before it is pushed; a later change
    // to the local variable would not reach the table.
    PickListMember ysd = member("w_sel_ysd", "进货单选择", 2514, 1944, "d_sel_ysd", WithDateSearch, kWithDateSearch);
    ysd.rb_2Caption = QStringLiteral("按客户(助记码)");
    ysd.rb_1Preset = true;
    members.push_back(ysd);

    PickListMember ysdTh =
        member("w_sel_ysd_th", "进货退货单选择", 2158, 1836, "d_sel_ysd_th", WithoutDateSearch, kWithoutDateSearch);
    ysdTh.rb_2Caption = QStringLiteral("按客户(助记码)");
    ysdTh.rb_1Preset = true;
    members.push_back(ysdTh);

    members.push_back(member("w_sel_xsd", "销售单选择", 2514, 1944, "d_sel_xsd", WithDateSearch, kWithDateSearch));
    members.push_back(
        member("w_sel_xsd_th", "销售退货单选择", 2158, 1836, "d_sel_xsd_th", WithoutDateSearch, kWithoutDateSearch));
    // Carries the same title as w_sel_xsd, but has its own definition and takes a partner code at
    // the open. The class name is what tells the two apart.
    PickListMember skd =
        member("w_sel_xsd_skd", "销售单选择", 2158, 1836, "d_sel_xsd_skd", WithoutDateSearch, kWithoutDateSearch);
    skd.parameter = PickListParameter::PartnerCode;
    members.push_back(skd);
    PickListMember ysdFkd =
        member("w_sel_ysd_fkd", "进货单选择", 2158, 1836, "d_sel_ysd_fkd", WithoutDateSearch, kWithoutDateSearch);
    ysdFkd.parameter = PickListParameter::PartnerFilter;
    ysdFkd.rb_2Caption = QStringLiteral("按客户(助记码)");
    ysdFkd.rb_1Preset = true;
    members.push_back(ysdFkd);

    // With rb_2 hidden, rb_1 is the one search button on show, and it starts preset.
    PickListMember ckdb = member("w_sel_ckdb", "仓库调拨单选择", 2171, 1728, "d_sel_ckdb", WithDateSearch, kTransfers);
    ckdb.rb_1Preset = true;
    ckdb.rb_2Visible = false;
    members.push_back(ckdb);
    PickListMember hj = member("w_sel_hj", "销售换机选择", 2336, 1736, "d_sel_hj", WithoutDateSearch, kExchanges);
    hj.parameter = PickListParameter::WarehousePattern;
    members.push_back(hj);
    members.push_back(
        member("w_sel_tc", "进货调价单选择", 2171, 1728, "d_sel_tc", WithoutDateSearch, kAdjustmentsAndRepairs));
    PickListMember cprkd =
        member("w_sel_cprkd", "产品入库单选择", 2171, 1728, "d_sel_cprkd", WithoutDateSearch, kAdjustmentsAndRepairs);
    cprkd.rb_2Caption = QStringLiteral("按部门");
    members.push_back(cprkd);

    PickListMember cktz =
        member("w_sel_ysd_cktz", "库存盘点单据选择", 2171, 1728, "d_sel_ysd_kctz", WithoutDateSearch, kAdjustmentsAndRepairs);
    cktz.rb_2Visible = false;
    cktz.rb_1Preset = true;
    cktz.rb_2Caption = QStringLiteral("按客户(助记码)");
    members.push_back(cktz);
    PickListMember qckc =
        member("w_sel_ysd_qckc", "期初库存单据选择", 2171, 1728, "d_sel_ysd_qckc", WithoutDateSearch, kAdjustmentsAndRepairs);
    qckc.rb_2Visible = false;
    qckc.rb_1Preset = true;
    members.push_back(qckc);

    PickListMember lyd =
        member("w_sel_lyd", "原料领用单选择", 2171, 1728, "d_sel_lyd", WithoutDateSearch, kAdjustmentsAndRepairs);
    // The department is shown: the second mode searches it.
    lyd.rb_2Caption = QStringLiteral("按部门");
    // Names the column for the second mode, so it has to change together with the rb_2 caption.
    lyd.secondColumn = QStringLiteral("wb1");
    members.push_back(lyd);

    // These three differ in class name, title and definition alone; size, shape and layout are
    // shared.
    members.push_back(member("w_sel_bjd", "报价单选择", 1806, 1692, "d_sel_bjd", NumberOnly, kQuotations));
    members.push_back(member("w_sel_cpcf", "成品拆分单选择", 1806, 1692, "d_sel_cpcf", NumberOnly, kQuotations));
    members.push_back(member("w_sel_cpzz", "成品组装单选择", 1806, 1692, "d_sel_cpzz", NumberOnly, kQuotations));
    PickListMember wxd = member("w_sel_wxd", "维修单选择", 2171, 1728, "d_sel_wxd", WithoutDateSearch, kAdjustmentsAndRepairs);
    // The repair list carries no partner: the second mode searches the customer's name.
    wxd.rb_2Caption = QStringLiteral("按维修客户名称");
    wxd.secondColumn = QStringLiteral("wb1");
    members.push_back(wxd);
    return members;
}

} // namespace

// The vector is built on the first call and is const from then on. Its entries therefore keep
// their addresses until the program ends, which the factories in registerDocumentPickers rely on
// when they capture them by reference.
const std::vector<PickListMember>& documentPickLists()
{
    static const std::vector<PickListMember> members = buildMembers();
    return members;
}

} // namespace pickers
