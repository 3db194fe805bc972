#include "assembly_member.h"

#include "assembly_numbers.h"

namespace documents::assembly::members {

namespace {

using Price = common::ProductPrice;
using Rate = common::RateRule;

// Both the finished products and their parts: the purchase price into dj, and through the
// factor zk into zkdj. The assembly's lines take a pick as fully as the split's, as a typed
// code prices them: a part left at the effective price 0 would print a negative tax and open
// the stock row of a part without stock at the cost 0.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::TimesFactor}, .dj = {Price::Purchase, Rate::AsIs},
     .amount = "yfje"},
    {.lines = "dw_4", .zkdj = {Price::Purchase, Rate::TimesFactor}, .dj = {Price::Purchase, Rate::AsIs},
     .amount = "yfje"},
};

} // namespace

const AssemblyMember& split()
{
    static const AssemblyMember member{
        .className = "w_cpcf",
        .title = "成品拆分",
        .headerCaption = "拆分单信息:",
        .productsCaption = "要拆分的成品:",
        .partsCaption = "拆分部件明细:",
        .headerList = "d_cfd",
        .productList = "d_cpcfmx",
        .partsList = "d_cpcfmx_bj",
        .numberRule = splitNumbers(),
        .summaryPrefix = "产品拆分:  [",
        .savedLog = "成品拆分单数据维护成功!",
        .pickList = "w_sel_cpcf",
        .viewClassName = "w_cpcf_v",
        .viewNumberRule = splitViewNumbers(),
        .viewLooksUp = false,
        .productLines = kProductLines,
    };
    return member;
}

const AssemblyMember& assembly()
{
    static const AssemblyMember member{
        .className = "w_cpzz",
        .title = "成品组装",
        .headerCaption = "组装单信息:",
        .productsCaption = "要组装的成品:",
        .partsCaption = "组装部件明细:",
        .headerList = "d_zzd",
        .productList = "d_cpzzmx",
        .partsList = "d_cpzzmx_bj",
        .numberRule = assemblyNumbers(),
        .summaryPrefix = "产品组装:  [",
        .savedLog = "成品组装单数据维护成功!",
        .pickList = "w_sel_cpzz",
        .viewClassName = "w_cpzz_v",
        .viewNumberRule = assemblyViewNumbers(),
        .viewLooksUp = true,
        .productLines = kProductLines,
    };
    return member;
}

} // namespace documents::assembly::members
