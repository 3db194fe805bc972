#include "adjustment_member.h"
#include "adjustment_numbers.h"

#include "adjustment_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::price_adjustment {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 进货调价 as designed; the group boxes lie beneath what they frame. The
// payment part, the list of saved adjustments, the print button and the credit mark are
// never shown.
const DocumentControl kControls[] = {
    {"cb_8", Kind::Button, "调价查询", {3003, 36, 329, 92}, 100},
    {"gb_1", Kind::GroupBox, "调价单信息:", {32, 152, 3730, 796}},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 2441, 664}, 110},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, false, false},
    {"dw_3", Kind::List, kPaymentList, {2578, 344, 1152, 536}, 0, true, false},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"gb_2", Kind::GroupBox, "调价商品明细:", {59, 968, 3387, 1092}},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 120},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 130},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 140},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1144, 3328, 860}, 150},
    {"dw_4", Kind::HiddenList, kSavedList, {2455, 472, 686, 400}},
};

// Where the design places the command row otherwise.
const CommandRowButton kCommandRowPlaces[] = {
    {"cb_7", {}, true, false},
    {"cb_4", {1125, 36, 352, 92}},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {10, 20, 30, 0, 40, 50, 60, 70, 80, 90},
    .steps = DocumentCommandRow::Steps::FromCb13,
    .differences = kCommandRowPlaces,
};

// The combined refusal of a line without quantity or product.
constexpr const char* kLineRefused = "进货数量不能为零 或者有空行，请检查！";

QString lineListFor(const QString&)
{
    return QString::fromLatin1(kLineList);
}

using Price = common::ProductPrice;
using Rate = common::RateRule;

// dj only, the purchase price divided by 1 + zk/100; the old and new prices wait for the
// operator.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .dj = {Price::Purchase, Rate::DivideByRate}},
};

} // namespace

const DocumentMember& adjustmentMember()
{
    static const DocumentMember member{
        .className = "w_jhtj",
        .title = "进货调价",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = kLineRefused,
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "进货调价: [",
                  .savedLog = "进货调价数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .blankLine = kLineRefused,
                  .rightsRefusedWithStopSign = true},
        .cashAmountColumn = "fkje",
        .cashRow = cash_rows::purchasePayment,
        .pickList = "w_sel_tc",
        .productPicker = "w_sel_cpxx_tc",
        .productLines = kProductLines,
        .stepButtons = kStepButtonsReversed,
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        // The adjustment's lines have no Enter of their own: it goes on as Tab does.
        .lineEnter = LineEnter::MovesOnAsTab,
        .newLineColumn = "spdm",
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .numberInLogs = NumberInLogs::Neither,
        .dueDateAtOpening = dueOnThe28th,
        .headerWidth = HeaderWidth::Fixed,
        .partnerKind = "gys",
        .fillsPartnerContact = false,
        .storedBySwitch = DocumentMember::StoredBySwitch::Neither,
    };
    return member;
}

} // namespace documents::price_adjustment
