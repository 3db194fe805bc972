/*
 * Describes three stock consoles as rows of one constant table and adds a factory to the window
 * classes for each row. A factory makes an InventoryConsole from its row and a clock. What sets
 * one console apart from another is in its row, so titles, definitions and criteria are changed
 * there and not in the loop.
 */
#include "register_inventory_consoles.h"

#include "inventory_console.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace queries {

namespace {

// The values are matched to the fields of InventoryConsoleMember by position, so a field added or
// moved there has to be added or moved in every row here.
const InventoryConsoleMember kMembers[] = {
    {QStringLiteral("w_cx_cprk"), QStringLiteral("其它入库查询"), QStringLiteral("d_cx_cprk"),
     QStringLiteral("d_cx_cprk_bmmc"), QStringLiteral("d_cx_cprk_print"), QStringLiteral("d_cx_cprk_bmmc_print"),
     QStringLiteral("[产品入库查询打印]"), QStringLiteral("生产部门"), QStringLiteral("d_bmxx"), QStringLiteral("bmmc"),
     QStringLiteral("出库仓库"), QStringLiteral("经  手  人"), QStringLiteral("入库单号"), QStringLiteral("串号"),
     QStringLiteral("按部门"), false, inventoryLineCriteria},
    {QStringLiteral("w_cx_lyd"), QStringLiteral("领用单查询"), QStringLiteral("d_cx_lyd"), QStringLiteral("d_cx_lyd_bmmc"),
     QStringLiteral("d_cx_lyd_print"), QStringLiteral("d_cx_lyd_bmmc_print"), QStringLiteral("[原料领用查询打印]"),
     QStringLiteral("领用部门"), QStringLiteral("d_bmxx"), QStringLiteral("bmmc"), QStringLiteral("出库仓库"),
     QStringLiteral("领  用 人"), QStringLiteral("领用单号"), QStringLiteral("串  号"), QStringLiteral("按领用部门"), false,
     inventoryLineCriteria},
    // The opening stock prints under the purchase query's title, as it always has.
    {QStringLiteral("w_cx_qckc"), QStringLiteral("入库单查询"), QStringLiteral("d_cx_qckc"), QString(),
     QStringLiteral("d_cx_qckc_print"), QString(), QStringLiteral("[进货查询打印]"), QStringLiteral("业务单位"),
     QStringLiteral("d_sel_khxx"), QStringLiteral("unit"), QStringLiteral("入库仓库"), QStringLiteral("经  手  人"),
     QStringLiteral("入库单号"), QString(), QStringLiteral("按往来单位"), true, openingStockCriteria},
};

} // namespace

void registerInventoryConsoles(rt::WindowClasses& classes)
{
    registerInventoryConsoles(classes, rt::SystemClock::instance());
}

void registerInventoryConsoles(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The lambdas outlive this loop and hold references: `member` refers to the table element
    // itself, which lives as long as the program, and `clock` to the caller's object, which must
    // last as long as windows can be made.
    for (const InventoryConsoleMember& member : kMembers)
        classes.add(member.className, [&member, &clock] { return std::make_unique<InventoryConsole>(member, clock); });
}

} // namespace queries
