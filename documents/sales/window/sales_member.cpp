#include "sales_member.h"

#include "sales_lists.h"
#include "sales_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::sales {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 销售单 as designed; the group boxes lie beneath what they frame. The buttons
// without a caption are the command row's, made where the design makes them.
const DocumentControl kControls[] = {
    {"gb_1", Kind::GroupBox, "销售单信息:", {41, 152, 3991, 884}, 20},
    {"dw_1", Kind::List, kHeaderList, {91, 240, 2542, 740}, 10},
    {"st_1", Kind::Text, "收款信息:", {2679, 152, 270, 72}},
    {"dw_3", Kind::List, kReceiptList, {2693, 240, 1289, 740}, 50},
    {"gb_2", Kind::GroupBox, "销售商品明细:", {41, 1048, 3991, 1348}, 90},
    {"cb_5", Kind::Button, "增行[&x]", {91, 1128, 329, 96}, 80},
    {"cb_6", Kind::Button, "删行", {425, 1128, 329, 96}, 150},
    {"cb_14", Kind::Button, "商品选择", {759, 1128, 329, 96}, 160},
    {"st_3", Kind::Text, "支持条码扫描", {1394, 1140, 457, 72}, 0, false},
    {"cb_15", Kind::Button, "快速复制当前记录", {2016, 1128, 741, 96}, 100, false},
    {"cb_17", Kind::Button, "串号导入", {2976, 1128, 489, 96}, 70, false},
    {"dw_2", Kind::Lines, kPlainLineList, {91, 1240, 3886, 1112}, 70},
    {"cb_1", Kind::Button},
    {"cb_2", Kind::Button},
    {"cb_3", Kind::Button},
    {"cb_7", Kind::Button},
    {"cb_16", Kind::Button, "打印(无串号)", {1426, 36, 329, 92}, 10, false},
    {"cb_4", Kind::Button},
    {"cb_10", Kind::Button},
    {"cb_11", Kind::Button},
    {"cb_12", Kind::Button},
    {"cb_13", Kind::Button},
    {"cb_9", Kind::Button},
    {"cb_8", Kind::Button, "销售查询", {3387, 36, 329, 92}, 140},
    {"dw_4", Kind::HiddenList, "d_sel_xsd", {2194, 428, 686, 400}, 60},
    {"dw_5", Kind::HiddenList, kPlainLineList, {809, 404, 686, 400}, 60},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The sale price into zkdj, and divided by 1 + zk/100 into dj; the cost is the product's highest
// stock cost.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::AsIs}, .dj = {Price::Sale, Rate::DivideByRate},
     .cbdj = Price::StockCost, .amount = "ysje"},
};

// Where the design places the command row otherwise.
const CommandRowButton kCommandRowPlaces[] = {
    {"cb_2", {425, 36, 329, 92}},
    {"cb_3", {759, 36, 329, 92}},
    {"cb_7", {1093, 36, 329, 92}},
    {"cb_4", {1847, 36, 329, 92}},
    {"cb_10", {2409, 32, 133, 96}},
    {"cb_11", {2542, 32, 133, 96}},
    {"cb_12", {2670, 32, 133, 96}},
    {"cb_13", {2798, 32, 133, 96}},
    {"cb_9", {3067, 36, 329, 92}},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {130, 110, 210, 120, 170, 40, 200, 190, 180, 30},
    .differences = kCommandRowPlaces,
};

} // namespace

const DocumentMember& salesMember()
{
    static const DocumentMember member{
        .className = "w_xsd",
        .title = "销售单",
        .width = 4128,
        .height = 2536,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "客户名称不能为空",
                  .quantityMissing = "销货数量不能为空",
                  .accountMissing = "银行帐户不能为空",
                  .summaryPrefix = "销售: 到[",
                  .savedLog = "销售单数据维护成功!",
                  .deletedLog = "销售单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!"},
        .cashAmountColumn = "skje",
        .cashRow = cash_rows::salesReceipt,
        .pickList = "w_sel_xsd",
        .productPicker = "w_sel_cpxx_xsd",
        .productLines = kProductLines,
        // A new receipt row starts on the first account, as every new sale does.
        .newCashAccount = {NewCashAccount::Kind::FirstAccount},
    };
    return member;
}

} // namespace documents::sales
