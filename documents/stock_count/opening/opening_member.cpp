#include "opening_member.h"
#include "opening_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"

namespace documents::stock_count {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 期初库存录入 as designed. The payment part, its caption, the credit label,
// the document list, the price inquiry, the hint and the warehouse label never show.
const DocumentControl kControls[] = {
    {"cb_17", Kind::Button, "串号导入", {2885, 1028, 329, 96}},
    {"cb_16", Kind::Button, "快速复制当前记录", {2034, 1028, 741, 96}},
    {"st_5", Kind::Text, "支持条码扫描", {1440, 1036, 457, 72}},
    {"st_4", Kind::Text, "所属仓库:", {1207, 812, 256, 72}, 0, true, false},
    {"st_3", Kind::Text, "", {2569, 616, 457, 72}},
    {"cb_15", Kind::Button, "产品询价系统", {2167, 1024, 498, 100}, 0, true, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, true, false},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, true, false},
    {"dw_4", Kind::HiddenList, "d_sel_ysd_qckc", {2455, 472, 686, 400}},
    {"dw_3", Kind::List, "d_jhfk", {2578, 344, 1152, 536}, 0, true, false},
    {"cb_8", Kind::Button, "期初库存查询", {3003, 36, 411, 92}, 0, false},
    {"dw_1", Kind::List, "d_ysd_qc", {73, 240, 2441, 664}, 10},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, "d_ysdmx_qc", {87, 1144, 3328, 860}, 20},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}},
    {"gb_2", Kind::GroupBox, "商品明细:", {59, 968, 3680, 1092}},
    {"gb_1", Kind::GroupBox, "单据信息:", {32, 152, 3730, 796}},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The purchase price into zkdj, and divided by 1 + zk/100 into dj; the line takes the size.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::AsIs}, .dj = {Price::Purchase, Rate::DivideByRate},
     .writesSize = true, .amount = "yfje"},
};

// Where the design places the command row otherwise.
const CommandRowButton kCommandRowPlaces[] = {
    {"cb_9", {}, false},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .steps = DocumentCommandRow::Steps::FromCb13,
    .differences = kCommandRowPlaces,
};

} // namespace

const DocumentMember& openingStockMember()
{
    static const DocumentMember member{
        .className = "w_ysd_qckc",
        .title = "期初库存录入",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QStringLiteral("d_ysdmx_qc"); },
        .numberRule = openingNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = "进货数量不能为零或者有空记录行.请检查!",
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "期初库存录入",
                  .savedLog = "进货单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .blankLine = "进货数量不能为零或者有空记录行.请检查!",
                  .deleteQuestion = "请确认是否删除当前单据?"},
        .cashAmountColumn = "fkje",
        // Numbered among the day's JFK rows, "进货付款[进货单:…]", as a purchase's payment.
        .cashRow = cash_rows::purchasePayment,
        .pickList = "w_sel_ysd_qckc",
        .productPicker = "w_sel_cpxx_qckc",
        .productLines = kProductLines,
        .quickCopyButton = "cb_16",
        .stepButtons = kStepButtonsReversed,
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        .newLineColumn = "spdm",
        .lineAmountColumn = "yfje",
        .linesTakeHeaderWarehouse = false,
        .savedLines = SavedLines::ChecksEvery,
        .stampsSave = false,   // the header has no save stamp
        .numberInLogs = NumberInLogs::Neither,
        .dueDateAtOpening = dueOnThe28th,
        .headerWidth = HeaderWidth::Fixed,
        .storedBySwitch = DocumentMember::StoredBySwitch::Disabling,
    };
    return member;
}

} // namespace documents::stock_count
