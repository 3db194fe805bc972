/*
 * Keeps one constant table of document windows and serves it two ways: as a read-only span to loop
 * over, and as factories that build a StandInDocument from a row.
 */
#include "stand_in_documents.h"

#include "ui/window_classes.h"

#include <array>
#include <memory>

namespace test {

namespace {

constexpr std::array<StandInSpec, 12> kDocuments{{
    {"w_ysd_qckc", "期初库存录入", "w_sel_cpxx_qckc", 111},
    {"w_ckdb_pl", "仓库调拨单", "w_sel_cpxx_ckdb", 3, 4},
    {"w_jhtj", "进货调价", "w_sel_cpxx_tc", 444},
    {"w_jh_th", "进货退货", "w_sel_cpxx_th", 42},
    {"w_xsd_th", "销售退货", "w_sel_cpxx_xsd_th", 41},
    {"w_xshj", "销售换机", "w_sel_cpxx_xshj", 45, 46, "w_sel_cpxx_xshj_1"},
    {"w_ysd", "进货单", "w_sel_cpxx", 1},
    {"w_bjd", "报价单", "w_sel_cpxx_bjd", 20, 0, nullptr, 0},
    {"w_wxd", "维修业务录入", "w_sel_cpxx_wxd", 43},
    {"w_xsd", "销售单", "w_sel_cpxx_xsd", 2},
    {"w_cprk", "其它入库", "w_sel_cpxx_cprkd", 11},
    {"w_ylly", "原料领用", "w_sel_cpxx_lyd", 44},
}};

} // namespace

std::span<const StandInSpec> standInDocuments()
{
    // The span owns nothing; it stays valid because the table has static storage.
    return kDocuments;
}

void registerStandInDocuments(rt::WindowClasses& classes)
{
    // Each factory captures its own copy of the row, and className must stay Latin-1 to survive
    // the conversion.
    for (const StandInSpec& spec : kDocuments)
        classes.add(QString::fromLatin1(spec.className),
                    [spec] { return std::unique_ptr<rt::Window>(new StandInDocument(spec)); });
}

} // namespace test
