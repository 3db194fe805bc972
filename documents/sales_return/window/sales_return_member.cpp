#include "sales_return_member.h"
#include "sales_return_numbers.h"

#include "sales_return_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::sales_return {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 销售退货 as designed; the group boxes lie beneath what they frame. The refund
// part, its note, the credit notice and the return query stay hidden. The buttons without a
// caption are the command row's, made where the design makes them.
const DocumentControl kControls[] = {
    {"gb_1", Kind::GroupBox, "销售退货信息:", {32, 152, 3867, 588}, 10},
    {"cb_9", Kind::Button},
    {"dw_1", Kind::List, kHeaderList, {73, 216, 3781, 484}, 30},
    {"dw_3", Kind::List, kRefundList, {2569, 356, 1152, 536}, 40, true, false},
    {"dw_4", Kind::HiddenList, kDocumentList, {2194, 428, 686, 400}, 50},
    {"dw_2", Kind::Lines, kLineList, {73, 960, 3781, 1372}, 50},
    {"cb_5", Kind::Button, "增行", {87, 848, 329, 96}, 60},
    {"gb_2", Kind::GroupBox, "销售退货商品明细:", {32, 768, 3867, 1604}, 90},
    {"cb_2", Kind::Button},
    {"cb_7", Kind::Button},
    {"cb_1", Kind::Button},
    {"cb_8", Kind::Button, "退货查询", {3003, 36, 329, 92}, 130, true, false},
    {"cb_6", Kind::Button, "删行", {416, 848, 329, 96}, 140},
    {"cb_4", Kind::Button},
    {"cb_14", Kind::Button, "商品选择", {745, 848, 329, 96}, 150},
    {"cb_3", Kind::Button},
    {"cb_15", Kind::Button, "快速复制当前记录", {1705, 836, 741, 96}, 160, false},
    {"cb_17", Kind::Button, "串号导入", {2583, 840, 489, 92}, 160, false},
    {"st_1", Kind::Text, "注:收款金额为负,表示销售退货款.", {2606, 240, 887, 60}, 0, true, false},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"cb_10", Kind::Button},
    {"cb_11", Kind::Button},
    {"cb_12", Kind::Button},
    {"cb_13", Kind::Button},
};

// Where the design places the command row otherwise.
const CommandRowButton kCommandRowPlaces[] = {
    {"cb_7", {1120, 36, 352, 92}},
    {"cb_4", {1472, 36, 352, 92}},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 30, 160, 160, 160, 20},
    .differences = kCommandRowPlaces,
};

// The header's partner, handler and the warehouse the goods come back into.
const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "客户名称不能为空"},
    {"jsr", "经手人不能为空"},
    {"ckdm", "入库仓库不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The sale price into zkdj, and reduced by zk percent into dj; the cost is the purchase price.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::AsIs}, .dj = {Price::Sale, Rate::ReduceByRate},
     .cbdj = Price::Purchase, .amount = "ysje"},
};

} // namespace

QString lineListFor(const QString&)
{
    // The return has no invoice kind to choose: its lines keep their one layout.
    return QString::fromLatin1(kLineList);
}

const DocumentMember& salesReturnMember()
{
    static const DocumentMember member{
        .className = "w_xsd_th",
        .title = "销售退货",
        .width = 4000,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "销售单位不能为空",
                  .quantityMissing = "退货数量不能为空",
                  .accountMissing = "收款帐户不能为空",
                  .summaryPrefix = "退货: 由[",
                  .savedLog = "销售退货单数据维护成功!",
                  .deletedLog = "销售退货单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!"},
        .cashAmountColumn = "skje",
        .cashRow = refundRow,
        .pickList = "w_sel_xsd_th",
        .productPicker = "w_sel_cpxx_xsd_th",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .productPickerColumns = {"spdm", "spxx_xh"},
        .firstLineAtOpen = false,
        .lineEnter = LineEnter::TakesTheNextLine,
        .newLineColumn = "spdm",
        .linesTakeHeaderWarehouse = true,
        .outstanding = Outstanding::NotKept,
        // The total the lines give the header marks the return changed, never its refund row:
        // that is written again only where the refund part itself was edited.
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .lineKinds = {.fixed = 41},
        .numberInLogs = NumberInLogs::Neither,
    };
    return member;
}

} // namespace documents::sales_return
