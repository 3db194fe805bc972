#include "purchase_return_member.h"
#include "purchase_return_numbers.h"

#include "purchase_return_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::purchase_return {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 进货退货 as designed; the group boxes lie beneath what they frame. The refund
// part, its note, the credit notice and the return query stay hidden.
const DocumentControl kControls[] = {
    {"cb_15", Kind::Button, "快速复制当前记录", {1888, 1028, 485, 96}, 10, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 20},
    {"st_1", Kind::Text, "金额为负,表示进货退款", {2615, 232, 622, 60}, 0, true, false},
    {"dw_4", Kind::HiddenList, kDocumentList, {1691, 432, 686, 400}},
    {"dw_3", Kind::List, kRefundList, {2578, 352, 1152, 536}, 70, true, false},
    {"cb_8", Kind::Button, "退货查询", {3003, 36, 329, 92}, 90, true, false},
    {"dw_1", Kind::List, kHeaderList, {73, 216, 2441, 684}, 110},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1140, 3328, 824}, 120},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 130},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 140},
    {"gb_2", Kind::GroupBox, "进货退货商品明细:", {59, 948, 3387, 1056}},
    {"gb_1", Kind::GroupBox, "进货退货信息:", {32, 152, 3726, 772}},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The purchase price into zkdj, and reduced by zk percent into dj.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::AsIs}, .dj = {Price::Purchase, Rate::ReduceByRate},
     .amount = "yfje"},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {180, 170, 160, 100, 150, 60, 50, 40, 30, 80},
};

} // namespace

QString lineListFor(const QString&)
{
    // The invoice kind changes no layout: the lines keep their one grid.
    return QString::fromLatin1(kLineList);
}

namespace {

// The header's number, supplier and handler.
const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "供应商不能为空"},
    {"jsr", "经手人不能为空"},
};

} // namespace

const DocumentMember& purchaseReturnMember()
{
    static const DocumentMember member{
        .className = "w_jh_th",
        .title = "进货退货",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "客户不能为空",
                  .quantityMissing = "退货数量不能为空",
                  .accountMissing = "收款帐户不能为空",
                  .summaryPrefix = "退货: 由[",
                  .savedLog = "进货退货单数据维护成功!",
                  .deletedLog = "进货退货单数据删除成功",
                  .cashSavedLog = "退货单数据维护成功!",
                  .cashSaveFailed = "数据保存失败!",
                  .cashAloneAccountMissing = "帐户不能为空"},
        .cashAmountColumn = "fkje",
        .cashRow = refundRow,
        .pickList = "w_sel_ysd_th",
        .productPicker = "w_sel_cpxx_th",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .productPickerColumns = {"spdm", "spxx_xh"},
        .firstLineAtOpen = false,
        .lineEnter = LineEnter::TakesTheNextLine,
        .lineAmountColumn = "yfje",
        // The save leaves the outstanding amount as it is.
        .outstanding = Outstanding::NotKept,
        // The total the lines give the header marks the return changed, never its refund row:
        // that is written again only where the refund part itself was edited.
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .lineKinds = {.fixed = 42},
        .numberInLogs = NumberInLogs::DeleteOnly,
        .headerWidth = HeaderWidth::Fixed,
        .partnerKind = "",
        .fillsPartnerContact = false,
    };
    return member;
}

} // namespace documents::purchase_return
