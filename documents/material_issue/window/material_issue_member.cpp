#include "material_issue_member.h"
#include "material_issue_numbers.h"

#include "material_issue_lists.h"
#include "w_ylly.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"

namespace documents::material_issue {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 原料领用 as designed, in the order they are made. The receipt part, its caption, the credit label, the
// document list, the price inquiry, the consumption table with its button and the bill of
// parts are the document template's and never show. The two option boxes are the window's
// own (w_ylly).
const DocumentControl kControls[] = {
    {"cb_18", Kind::Button, "串号导入", {2798, 1020, 489, 92}, 170, false},
    {"cb_17", Kind::Button, "快速复制当前记录", {1838, 1020, 741, 96}, 160, false},
    {"dw_6", Kind::HiddenList, kPartsList, {311, 644, 1202, 468}, 60},
    {"dw_5", Kind::HiddenList, kConsumptionList, {690, 1164, 2976, 1184}, 60},
    {"cb_16", Kind::Button, "物料消耗表", {1179, 1016, 603, 108}, 160, false, false},
    {"cb_15", Kind::Button, "商品询价系统", {1801, 1020, 581, 104}, 100, false, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 150},
    {"st_1", Kind::Text, "收款信息", {2578, 212, 457, 72}, 0, true, false},
    {"cb_13", Kind::Button},
    {"cb_12", Kind::Button},
    {"cb_11", Kind::Button},
    {"cb_10", Kind::Button},
    {"dw_4", Kind::HiddenList, kDocumentList, {2194, 428, 686, 400}, 50},
    {"dw_3", Kind::List, kReceiptList, {2578, 296, 1152, 536}, 40, true, false},
    {"cb_9", Kind::Button},
    {"cb_8", Kind::Button, "领用查询", {3003, 36, 329, 92}, 130},
    {"cb_7", Kind::Button},
    {"dw_1", Kind::List, kHeaderList, {73, 216, 3109, 684}, 30},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1140, 3328, 824}, 50},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 140},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 60},
    {"cb_4", Kind::Button},
    {"cb_3", Kind::Button},
    {"cb_2", Kind::Button},
    {"cb_1", Kind::Button},
    {"gb_2", Kind::GroupBox, "领用商品明细:", {59, 948, 3707, 1056}, 90},
    {"gb_1", Kind::GroupBox, "领用单信息:", {32, 152, 3730, 772}, 10},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 30, 160, 160, 160, 20},
};

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"wb1", "领用部门不能为空"},
    {"ckdm", "出库仓库不能为空"},
    {"jsr", "领用人不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The sale price into zkdj, and divided by 1 + zk/100 into dj; the cost is the purchase price,
// and the line takes the size.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::AsIs}, .dj = {Price::Sale, Rate::DivideByRate},
     .cbdj = Price::Purchase, .writesSize = true, .amount = "ysje"},
};

} // namespace

const DocumentMember& materialIssueMember()
{
    static const DocumentMember member{
        .className = "w_ylly",
        .title = "原料领用",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QString::fromLatin1(kLineList); },
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "销售单位不能为空",
                  .quantityMissing = "领用数量不能为空或者存在空记录行.请检查!",
                  .accountMissing = "收款帐户不能为空",
                  .summaryPrefix = "领用: 到[",
                  .savedLog = "领用单数据维护成功!",
                  .deletedLog = "销售单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!",
                  .blankLine = "领用数量不能为空或者存在空记录行.请检查!",
                  .deleteQuestion = "请确认是否删除当前单据?",
                  .modifyRefused = "您不具备修改权限",
                  .deleteRefused = "您不具备删除权限"},
        .cashAmountColumn = "skje",
        .cashRow = receiptRow,
        .pickList = "w_sel_lyd",
        .productPicker = "w_sel_cpxx_lyd",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .quickCopyButton = "cb_17",
        .firstLineAtOpen = false,
        .newLineColumn = "spdm",
        .lineAmountColumn = "ysje",
        .linesTakeHeaderWarehouse = true,
        .outstanding = Outstanding::NotKept,
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .lineKinds = {.fixed = 44},
        .numberInLogs = NumberInLogs::Neither,
        .headerWidth = HeaderWidth::Fixed,
        .currentNumberRule = materialIssueRule,
        .storedBySwitch = DocumentMember::StoredBySwitch::Neither,
    };
    return member;
}

} // namespace documents::material_issue
