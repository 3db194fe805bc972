#include "purchase_view_member.h"

#include "documents/purchase/window/purchase_lists.h"
#include "documents/purchase/window/purchase_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::purchase {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 进货单查看 as designed. The view has no navigation: its document list is
// there for the family's window and never shows. The buttons without a caption are the command
// row's, made where the design makes them.
const DocumentControl kControls[] = {
    {"gb_1", Kind::GroupBox, "进货单信息:", {32, 152, 3730, 752}, 10},
    {"cb_9", Kind::Button},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 2441, 640}, 30},
    {"dw_3", Kind::List, kPaymentList, {2578, 240, 1152, 536}, 40},
    // The receipt's own line grid: every entry cell of the current line is cyan, not only its
    // warehouse and remark.
    {"dw_2", Kind::Lines, kPlainLineList, {87, 1104, 3328, 936}, 50},
    {"cb_5", Kind::Button, "增行", {101, 996, 329, 96}, 60},
    {"gb_2", Kind::GroupBox, "进货商品明细:", {59, 928, 3387, 1076}, 90},
    {"cb_2", Kind::Button},
    {"cb_7", Kind::Button},
    {"cb_1", Kind::Button},
    {"cb_8", Kind::Button, "进货查询", {3003, 36, 329, 92}, 130},
    {"cb_6", Kind::Button, "删行", {430, 996, 329, 96}, 140},
    {"cb_4", Kind::Button},
    {"cb_3", Kind::Button},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_4", Kind::HiddenList, "d_sel_ysd", {2455, 472, 686, 400}},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 0, 0, 0, 0, 20},
    .steps = DocumentCommandRow::Steps::None,
};

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "进货单位不能为空"},
    {"ckdm", "入库仓库不能为空"},
    {"jsr", "经手人不能为空"},
};

} // namespace

const DocumentMember& purchaseViewMember()
{
    static const DocumentMember member{
        .className = "w_ysd_v",
        .title = "进货单查看",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QString::fromLatin1(kPlainLineList); },
        .numberRule = viewNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = "进货数量不能为零",
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "进货: 从[",
                  .savedLog = "进货单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!"},
        .cashAmountColumn = "fkje",
        .cashRow = viewPaymentRow,
        .pickList = "w_sel_ysd",
        .productPicker = "w_sel_cpxx",
        .requiredHeader = kRequiredHeader,
        // The view has no quick copy.
        .quickCopyButton = "cb_15",
        // The view's lines have no Enter of their own: it goes on as Tab does.
        .lineEnter = LineEnter::MovesOnAsTab,
        .newLineColumn = "spdm",
        .lineAmountColumn = "yfje",
        .linesTakeHeaderWarehouse = true,
        // The header's amount stays as stored: neither the lines' losing the focus nor the
        // dormant save puts their total into it, and that save keeps no outstanding amount.
        .outstanding = Outstanding::NotKept,
        .headerTotal = HeaderTotal::None,
        // Nor does it test quantities or products; the blank line the empty lines take on
        // their focus is not stored.
        .savedLines = SavedLines::DropsBlankLastTakesRest,
        .stampsSave = false,
        .numberInLogs = NumberInLogs::Neither,
        .headerWidth = HeaderWidth::Fixed,
    };
    return member;
}

} // namespace documents::purchase
