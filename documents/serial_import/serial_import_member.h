#pragma once

#include <span>

namespace documents::serial_import {

// What the serial import does with the serials once the operator has confirmed.
enum class ImportShape {
    Outgoing,  // each accepted serial becomes a new line of the caller, complete with its product
    Incoming,  // the serials fill the serial column of the caller's lines, one per line in order
};

// Which serials the sale check of an outgoing import asks about.
enum class SaleCheck {
    ReportsSold,    // "已经销售出库,请检查": a handset sold before
    ReportsUnsold,  // "未销售出库,请检查": a return of a handset never sold
};

// The price zkdj an appended line takes when it still holds 0.
enum class LinePrice {
    Cost,          // the product's purchase price yssj2, as cbdj
    SalePrice,     // the product's sale price yssj1, as the sale's serial entry gives it
    SoldLinePrice, // the price the handset was sold at, as the return's serial entry gives it
};

// One of the import dialogs "数据导入": its class, the window whose line list dw_2 it writes
// into, and how it treats that list.
struct SerialImportMember {
    const char* className;
    const char* caller;
    ImportShape shape;
    SaleCheck saleCheck = SaleCheck::ReportsSold;
    LinePrice price = LinePrice::Cost;
    bool writesSize = false;             // spxx_gg is read and written
    const char* amountColumn = "ysje";   // the caller's column headed 金额
};

std::span<const SerialImportMember> serialImportMembers();

} // namespace documents::serial_import
