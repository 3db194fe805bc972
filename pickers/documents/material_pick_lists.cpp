/*
 * Describes the three pick lists of the materials store as data for the shared pick list window.
 * One helper fills in what they have in common, and the supplier list then changes its caption and
 * widths on its own copy.
 */
#include "pick_list_member.h"

namespace pickers {

namespace {

const PickListLayout kMaterials{
    .st_1 = {50, 80, 430, 64},
    .sle_1 = {507, 68, 855, 84},
    .cb_1 = {500, 1440, 361, 108},
    .cb_2 = {950, 1440, 361, 108},
    .dw_1 = {50, 220, 2300, 1160},
    .gb_1 = {27, 164, 2346, 1264},
};

PickListMember member(const char* className, const char* definition, const char* column)
{
    PickListMember m;
    m.className = QString::fromLatin1(className);
    m.width = 2420;
    m.height = 1640;
    m.definition = QString::fromLatin1(definition);
    m.shape = PickListShape::NumberOnly;
    m.searchColumn = QString::fromLatin1(column);
    // The column searched is also the one handed back, so the supplier list returns gysmc.
    m.returnColumn = m.searchColumn;
    m.titleBar = false;
    m.layout = kMaterials;
    return m;
}

std::vector<PickListMember> buildMembers()
{
    std::vector<PickListMember> members{member("w_sel_ckd", "d_sel_ckd", "ckd_ckdh"),
                                        member("w_sel_zgd", "d_sel_zgd", "zgd_zgdh")};
    // The code or the name is handed back as the caller asks (w_sle_gongyin).
    PickListMember suppliers = member("w_sle_gongyin", "d_sel_gysxx", "gysmc");
    suppliers.searchCaption = QStringLiteral("检索(按名称): ");
    // List, frame and window shrink together by 600, which keeps the margins: the frame ends at 27
    // + 1746 = 1773, 47 short of 1820, as 2373 is of 2420.
    suppliers.layout.dw_1.width = 1700;
    suppliers.layout.gb_1.width = 1746;
    suppliers.width = 1820;
    members.push_back(suppliers);
    return members;
}

} // namespace

const std::vector<PickListMember>& materialPickLists()
{
    // Built once on the first call and kept, so references to its members stay valid for windows
    // that hold them.
    static const std::vector<PickListMember> members = buildMembers();
    return members;
}

} // namespace pickers
