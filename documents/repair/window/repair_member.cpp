#include "repair_member.h"
#include "repair_numbers.h"

#include "repair_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

#include "list/store/list_store.h"

namespace documents::repair {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 维修业务录入 as designed; the group boxes lie beneath what they frame. The
// receipt part, the list of saved repairs, the hint and the credit mark are never shown.
const DocumentControl kControls[] = {
    {"cb_8", Kind::Button, "维修业务查询", {3003, 36, 411, 92}, 110},
    {"gb_1", Kind::GroupBox, "维修业务信息:", {32, 152, 3730, 852}},
    {"dw_1", Kind::List, kHeaderList, {73, 216, 3657, 764}, 120},
    {"st_1", Kind::Text, "收款信息", {2578, 212, 457, 72}, 0, false, false},
    {"dw_3", Kind::List, kReceiptList, {2578, 296, 1152, 536}, 0, true, false},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"gb_2", Kind::GroupBox, "维修商品明细:", {59, 1044, 3387, 960}},
    {"cb_5", Kind::Button, "增行", {105, 1120, 329, 96}, 130},
    {"cb_6", Kind::Button, "删行", {434, 1120, 329, 96}, 140},
    {"cb_14", Kind::Button, "商品选择", {759, 1120, 329, 96}, 150},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1349, 1032, 667, 72}, 0, false, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1244, 3328, 720}, 160},
    {"dw_4", Kind::HiddenList, kSavedList, {2194, 428, 686, 400}},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
};

// The number and the handler, checked in that order before the lines.
const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"jsr", "经手人不能为空"},
};

QString lineListFor(const QString&)
{
    return QString::fromLatin1(kLineList);
}

// The product's texts only; the prices wait for the operator.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2"},
};

} // namespace

int repairStateKind(const rt::list::ListStore& header)
{
    const QString state = header.rowCount() > 0 ? header.item(1, u"wb3").toString() : QString();
    if (state == u"返厂维修" || state == u"客户取机")
        return 441;
    if (state == u"客户送修" || state == u"厂家返回")
        return 431;
    return 0;
}

int repairLineKind(const rt::list::ListStore& header)
{
    const int kind = repairStateKind(header);
    return kind == 0 ? 431 : kind;
}

const DocumentMember& repairMember()
{
    static const DocumentMember member{
        .className = "w_wxd",
        .title = "维修业务录入",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "销售单位不能为空",
                  .quantityMissing = "数量不能为空",
                  .accountMissing = "银行帐户不能为空",
                  .summaryPrefix = "",
                  .savedLog = "维修单数据维护成功!",
                  // The repair's deletion is logged with the sales document's text.
                  .deletedLog = "销售单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!"},
        .cashAmountColumn = "skje",
        .cashRow = cash_rows::salesReceipt,
        .pickList = "w_sel_wxd",
        .productPicker = "w_sel_cpxx_wxd",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .firstLineAtOpen = false,
        // The repair lines have no Enter of their own: it goes on as Tab does.
        .lineEnter = LineEnter::MovesOnAsTab,
        .newLineColumn = "spdm",
        .lineAmountColumn = "ywdjmx_je1",
        .outstanding = Outstanding::NotKept,
        .headerTotal = HeaderTotal::FromLinesMarkingDocument,
        .savedLines = SavedLines::ChecksEvery,
        .rereadsHeaderAfterSave = true,
        .lineKinds = {.fromHeader = repairLineKind},
        .numberInLogs = NumberInLogs::SaveOnly,
        .headerWidth = HeaderWidth::Fixed,
        .partnerKind = "gys",
        .fillsPartnerContact = false,
        .partnerButtonColumn = "wb2",
        .storedBySwitch = DocumentMember::StoredBySwitch::Neither,
    };
    return member;
}

} // namespace documents::repair
