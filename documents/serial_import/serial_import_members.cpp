#include "serial_import_member.h"

#include <array>

namespace documents::serial_import {

namespace {

// The sale and the return price a line as typing its serial does: at the cost price a sale
// would sell without margin and a return pay back what the shop paid, not what it was paid.
constexpr std::array<SerialImportMember, 6> kMembers{{
    {"w_sjdr_ckdb", "w_ckdb_pl", ImportShape::Outgoing, SaleCheck::ReportsSold, LinePrice::Cost, true, "yfje"},
    {"w_sjdr_lyd", "w_ylly", ImportShape::Outgoing, SaleCheck::ReportsSold, LinePrice::Cost},
    {"w_sjdr_xsd", "w_xsd", ImportShape::Outgoing, SaleCheck::ReportsSold, LinePrice::SalePrice},
    {"w_sjdr_xsd_th", "w_xsd_th", ImportShape::Outgoing, SaleCheck::ReportsUnsold, LinePrice::SoldLinePrice},
    {"w_sjdr_ysd", "w_ysd", ImportShape::Incoming},
    {"w_sjdr_qckc", "w_ysd_qckc", ImportShape::Incoming},
}};

} // namespace

std::span<const SerialImportMember> serialImportMembers()
{
    return kMembers;
}

} // namespace documents::serial_import
