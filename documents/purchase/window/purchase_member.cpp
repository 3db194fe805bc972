/*
 * Describes the purchase receipt as data: a table of controls, one price rule for product lines,
 * the command row's tab numbers, and the one record that gathers them. w_ysd passes that record to
 * the DocumentWindow constructor, so it is built by the time the first receipt opens. The parts
 * refer to each other by control name: the price rule names dw_2, and w_ysd connects cb_8 and
 * cb_16 by the same strings, so renaming a control here means renaming it there as well.
 */
#include "purchase_member.h"
#include "purchase_numbers.h"

#include "purchase_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"
#include "documents/purchase/line_entry/purchase_line_entry.h"

namespace documents::purchase {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 进货单 as designed; the group boxes lie beneath what they frame.
const DocumentControl kControls[] = {
    {"cb_8", Kind::Button, "进货查询", {3003, 36, 329, 92}, 110},
    {"gb_1", Kind::GroupBox, "进货单信息:", {32, 152, 3730, 796}},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 2441, 664}, 120},
    // Only the buttons' and group boxes' captions of this window are bold; its texts are not.
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, false},
    {"dw_3", Kind::List, kPaymentList, {2578, 344, 1152, 536}, 130},
    {"gb_2", Kind::GroupBox, "进货商品明细:", {59, 968, 3387, 1092}},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 140},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 150},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 160},
    {"st_3", Kind::Text, "支持条码扫描", {1440, 1044, 457, 72}, 0, false},
    {"cb_15", Kind::Button, "快速复制当前记录", {2034, 1020, 741, 96}, 170},
    {"cb_16", Kind::Button, "串号导入", {2885, 1024, 489, 92}, 180},
    {"dw_2", Kind::Lines, kPlainLineList, {87, 1144, 3328, 860}, 190},
    {"dw_4", Kind::HiddenList, "d_sel_ysd", {2455, 472, 686, 400}},
    {"dw_5", Kind::HiddenList, kPlainLineList, {910, 520, 686, 400}},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The purchase price into zkdj, and divided by 1 + zk/100 into dj.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::AsIs}, .dj = {Price::Purchase, Rate::DivideByRate},
     .amount = "yfje"},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
    .steps = DocumentCommandRow::Steps::FromCb13,
};

} // namespace

// Each call returns the same constant object, so the receipts that are open share it and nothing
// of a single receipt may be kept in it.
const DocumentMember& purchaseMember()
{
    // Designated initialisers have to follow the order in which DocumentMember declares its
    // fields, and a field left out takes its default. The amount column yfje stands both in
    // kProductLines and in lineAmountColumn, and the two have to agree. With kProductLines a
    // purchase price of 113 and zk 13 put 113 into zkdj and 113 / 1.13 = 100 into dj.
    static const DocumentMember member{
        .className = "w_ysd",
        .title = "进货单",
        .width = 3982,
        .height = 2572,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = receiptNumbers(),
        .texts = {.partnerMissing = "供应商不能为空",
                  .quantityMissing = "进货数量不能为零",
                  .accountMissing = "银行帐户不能为空",
                  .summaryPrefix = "进货: 从[",
                  .savedLog = "进货单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .cashSavedLogWithNumber = true},
        .cashAmountColumn = "fkje",
        .cashRow = cash_rows::purchasePayment,
        .pickList = "w_sel_ysd",
        .productPicker = "w_sel_cpxx",
        .productLines = kProductLines,
        .quickCopyMarksWithoutCopies = true,
        .stepButtons = kStepButtonsReversed,
        .firstLineAtOpen = false,
        .lineAmountColumn = "yfje",
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .dueDateAtOpening = dueOnThe28th,
        .headerWidth = HeaderWidth::Fixed,
        .partnerKind = "gys",
        .fillsPartnerContact = false,
        .storedSerialRefusal = &receivedSerials(),
        .storedBySwitch = DocumentMember::StoredBySwitch::Disabling,
    };
    return member;
}

} // namespace documents::purchase
