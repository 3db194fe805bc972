#include "count_member.h"
#include "count_numbers.h"

#include "count_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"

namespace documents::stock_count {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 库存盘点录入 as designed, in the order they are made (the command row's
// buttons by name where they stand). The payment part, the document list, the price inquiry
// and the template's texts never show.
const DocumentControl kControls[] = {
    {"st_5", Kind::Text, "注：请先选择盘点仓库后，再选择盘点商品", {1253, 1036, 1051, 72}, 0, false},
    {"st_4", Kind::Text, "所属仓库:", {1207, 812, 256, 72}, 0, true, false},
    {"st_3", Kind::Text, "", {2569, 616, 457, 72}},
    {"cb_15", Kind::Button, "产品询价系统", {2167, 1024, 498, 100}, 0, true, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, true, false},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, true, false},
    {"dw_4", Kind::HiddenList, kDocumentList, {2455, 472, 686, 400}},
    {"cb_13", Kind::Button},
    {"cb_12", Kind::Button},
    {"cb_11", Kind::Button},
    {"cb_10", Kind::Button},
    {"dw_3", Kind::List, kPaymentList, {2578, 344, 1152, 536}, 0, true, false},
    {"cb_9", Kind::Button},
    {"cb_8", Kind::Button, "库存盘点查询", {3003, 36, 411, 92}, 0, false},
    {"cb_7", Kind::Button},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 2441, 664}, 10},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    // The lines as their editing has them: warehouse, price, other amount and amount in sight.
    {"dw_2", Kind::Lines, kLineList, {87, 1144, 3328, 860}, 20},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}},
    {"cb_4", Kind::Button},
    {"cb_3", Kind::Button},
    {"cb_2", Kind::Button},
    {"cb_1", Kind::Button},
    {"gb_2", Kind::GroupBox, "商品明细:", {59, 968, 3387, 1092}},
    {"gb_1", Kind::GroupBox, "盘点单信息:", {32, 152, 3730, 796}},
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

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "进货单位不能为空"},
    {"ckdm", "盘点仓库不能为空"},
    {"jsr", "经手人不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The purchase price into zkdj, and divided by 1 + zk/100 into dj; the line takes the size and
// the book quantity of the header's warehouse, and a product is counted on one line only.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::AsIs}, .dj = {Price::Purchase, Rate::DivideByRate},
     .writesSize = true, .amount = "yfje", .readsBookQuantity = true, .productOnce = true},
};

} // namespace

const DocumentMember& stockCountMember()
{
    static const DocumentMember member{
        .className = "w_ysd_cktz",
        .title = "库存盘点录入",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QString::fromLatin1(kLineList); },
        .numberRule = countNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = "盘点后数量不能为空或者有空记录行.请检查!",
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "库存盘点",
                  .savedLog = "进货单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .blankLine = "盘点后数量不能为空或者有空记录行.请检查!",
                  .deleteQuestion = "请确认是否删除当前单据?",
                  .rightsRefusedWithStopSign = true},
        .cashAmountColumn = "fkje",
        // The payment row is written as a stock-in's: JFK numbers counted over every cash row of
        // the day, "进货付款".
        .cashRow = cash_rows::stockPayment,
        .pickList = "w_sel_ysd_cktz",
        .productPicker = "w_sel_cpxx_kcpd",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        // The count has no quick copy.
        .quickCopyButton = "cb_16",
        .stepButtons = kStepButtonsReversed,
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        // A count has no serial column: Enter in its lines goes on as Tab does.
        .lineEnter = LineEnter::MovesOnAsTab,
        .newLineColumn = "spdm",
        .lineAmountColumn = "yfje",
        .linesTakeHeaderWarehouse = true,
        .outstanding = Outstanding::NotKept,
        .savedLines = SavedLines::ChecksEvery,
        .lineKinds = {.fixed = 5},
        // The count logs its delete with the stock-in's words and without its number.
        .numberInLogs = NumberInLogs::Neither,
        .dueDateAtOpening = dueOnThe28th,
        .headerWidth = HeaderWidth::Fixed,
        .storedBySwitch = DocumentMember::StoredBySwitch::Disabling,
    };
    return member;
}

} // namespace documents::stock_count
