/*
 * Describes the five general code lists in one constant table and hands them out whole or by table
 * name. Callers get references into that table, which lasts as long as the program, so a page can
 * keep its member without copying it.
 */
#include "code_list_members.h"

#include <array>
#include <cstring>

namespace masterdata {

namespace {

// An entry that stops at its group box keeps code width 0 and so gets the plain add.
const std::array<CodeListMember, 5> kMembers{{
    {"jldw", "tabpage_1", "计量单位", "dw_1", "d_jldw", {"cb_1", "cb_2", "cb_3", "cb_4"}, "p_6", "Rkth.bmp", "gb_2"},
    {"skfs", "tabpage_2", "收,付款方式", "dw_2", "d_skfs", {"cb_5", "cb_6", "cb_7", "cb_8"}, "p_4", "Xsbj.bmp", "gb_3",
     "skfs", 2, "skmc"},
    {"dqdm", "tabpage_3", "地区代码", "dw_3", "d_dqdm", {"cb_9", "cb_10", "cb_11", "cb_12"}, "p_1", "Xsbj.bmp", "gb_4",
     "dqdm", 3, nullptr},
    {"khlb", "tabpage_4", "客户类别", "dw_4", "d_khlb", {"cb_13", "cb_14", "cb_15", "cb_16"}, "p_2", "Xsbj.bmp", "gb_5",
     "lbdm", 3, nullptr},
    {"hydm", "tabpage_5", "行业代码", "dw_5", "d_hydm", {"cb_17", "cb_18", "cb_19", "cb_20"}, "p_3", "Xsbj.bmp", "gb_6",
     "hydm", 3, nullptr},
}};

} // namespace

std::span<const CodeListMember> baseCodeLists()
{
    return kMembers;
}

const CodeListMember* baseCodeList(const char* table)
{
    for (const CodeListMember& member : kMembers)
        if (std::strcmp(member.table, table) == 0)
            return &member;
    return nullptr;
}

} // namespace masterdata
