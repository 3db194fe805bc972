#include "exchange_member.h"
#include "exchange_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::exchange {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 销售换机 as designed: the old handsets (dw_2) at the left and the new ones
// (dw_5) at the right, each side with its own line buttons. The receipt part, the document
// list and the labels st_1 to st_4 and st_xy never show.
const DocumentControl kControls[] = {
    {"cb_8", Kind::Button, "换机查询", {3003, 36, 329, 92}, 110},
    {"gb_1", Kind::GroupBox, "单据信息:", {32, 152, 3730, 772}},
    {"dw_1", Kind::List, "d_xshj", {73, 216, 3067, 684}, 120},
    {"st_1", Kind::Text, "收款信息", {2578, 212, 457, 72}, 0, false, false},
    {"dw_3", Kind::List, "d_xssk", {2578, 296, 1152, 536}, 0, true, false},
    {"st_3", Kind::Text, "", {3200, 232, 457, 72}, 0, true, false},
    {"st_4", Kind::Text, "所属仓库", {3200, 320, 457, 72}, 0, true, false},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"gb_2", Kind::GroupBox, "换机商品明细:", {59, 948, 4325, 1460}},
    {"st_6", Kind::Text, "原机型信息", {169, 1036, 293, 60}},
    {"cb_5", Kind::Button, "增行", {558, 1016, 329, 96}, 130},
    {"cb_6", Kind::Button, "删行", {887, 1016, 329, 96}, 140},
    {"cb_14", Kind::Button, "商品选择", {1216, 1016, 329, 96}, 150},
    {"cb_15", Kind::Button, "快速复制当前记录", {1600, 1012, 549, 104}, 160},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1349, 1032, 667, 72}, 0, false, false},
    {"st_7", Kind::Text, "换机后信息", {2661, 1044, 402, 60}},
    {"cb_17", Kind::Button, "增行", {2962, 1016, 329, 96}, 170},
    {"cb_16", Kind::Button, "删行", {3291, 1016, 329, 96}, 180},
    {"cb_18", Kind::Button, "商品选择", {3616, 1016, 329, 96}, 190},
    {"dw_2", Kind::Lines, "d_hjmx", {87, 1136, 2519, 1260}, 200},
    {"dw_5", Kind::Lines, "d_hjmx_1", {2661, 1136, 1696, 1260}, 210},
    {"dw_4", Kind::HiddenList, "d_sel_hj", {2194, 428, 686, 400}},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
};

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "销售单位不能为空"},
    {"ckdm", "出库仓库不能为空"},
    {"jsr", "经手人不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// Taken in (dw_2): the sale price into zkdj and qtje, and divided by 1 + zk/100 into dj; every
// new taken-in line brings an empty given-out line. Given out (dw_5): the current line takes the
// product whatever it holds, and no line is ever added.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::AsIs}, .dj = {Price::Sale, Rate::DivideByRate},
     .qtje = Price::Sale, .appendAlso = "dw_5"},
    {.lines = "dw_5", .target = common::TargetLine::CurrentOnly, .zkdj = {Price::Sale, Rate::AsIs},
     .dj = {Price::Sale, Rate::DivideByRate}},
};

// The sale's receipt row, numbered by the exchange's own count.
const CashRowMember& exchangeReceipt()
{
    static const CashRowMember member{receiptNumbers, cash_rows::salesReceipt().subject,
                                      cash_rows::salesReceipt().summaryLead};
    return member;
}

} // namespace

const DocumentMember& exchangeMember()
{
    static const DocumentMember member{
        .className = "w_xshj",
        .title = "销售换机",
        .width = 4475,
        .height = 2544,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QStringLiteral("d_hjmx"); },
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "销售单位不能为空",
                  .quantityMissing = "数量不能为空",
                  .accountMissing = "收款帐户不能为空",
                  .summaryPrefix = "销售换机: 从[",
                  .savedLog = "换机数据维护成功!",
                  .deletedLog = "销售单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!",
                  .rightsRefusedWithStopSign = true,
                  .modifyRefusedAsNotice = true},
        .cashAmountColumn = "skje",
        .cashRow = exchangeReceipt,
        .pickList = "w_sel_hj",
        .productPicker = "w_sel_cpxx_xshj",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .firstLineAtOpen = false,
        .linesTakeHeaderWarehouse = true,
        .ownRowsAfterLines = true,
        .outstanding = Outstanding::NotKept,
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .numberInLogs = NumberInLogs::Neither,
        .headerWidth = HeaderWidth::Fixed,
        .listsByWarehouse = true,
        .newCashAccount = {NewCashAccount::Kind::NamedAtOpening, "现金"},
        .storedBySwitch = DocumentMember::StoredBySwitch::Disabling,
    };
    return member;
}

} // namespace documents::exchange
