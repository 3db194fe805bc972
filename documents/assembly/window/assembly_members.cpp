#include "assembly_member.h"

#include "assembly_numbers.h"

namespace documents::assembly::members {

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
    };
    return member;
}

} // namespace documents::assembly::members
