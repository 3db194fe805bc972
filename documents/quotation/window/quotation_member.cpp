#include "quotation_member.h"
#include "quotation_numbers.h"

#include "quotation_lists.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_command_row.h"

namespace documents::quotation {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 报价单 as designed; the group boxes lie beneath what they frame. The receipt
// part, the list of quotations, the credit mark and the sales query are never shown.
const DocumentControl kControls[] = {
    {"cb_8", Kind::Button, "销售查询", {3003, 36, 329, 92}, 130, true, false},
    {"gb_1", Kind::GroupBox, "报价单信息:", {41, 152, 3909, 704}, 10},
    {"dw_1", Kind::List, kHeaderList, {73, 212, 3831, 616}, 30},
    {"dw_3", Kind::List, kReceiptList, {2578, 240, 1152, 536}, 40, true, false},
    {"dw_4", Kind::HiddenList, kSavedList, {2528, 308, 686, 400}, 50},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"gb_2", Kind::GroupBox, "报价商品明细:", {41, 868, 3909, 956}, 90},
    {"cb_5", Kind::Button, "增行", {78, 940, 329, 96}, 60},
    {"cb_6", Kind::Button, "删行", {407, 940, 329, 96}, 140},
    {"cb_14", Kind::Button, "商品选择", {736, 940, 329, 96}, 150},
    {"dw_2", Kind::Lines, kLineList, {73, 1040, 3831, 744}, 50},
};

// Where the design places the command row otherwise.
const CommandRowButton kCommandRowPlaces[] = {
    {"cb_1", {46, 36, 329, 92}},
    {"cb_2", {375, 36, 352, 92}},
    {"cb_3", {727, 36, 352, 92}},
    {"cb_7", {1079, 36, 352, 92}},
    {"cb_4", {1431, 36, 352, 92}},
    {"cb_10", {2130, 40, 133, 80}},
    {"cb_11", {2263, 40, 133, 80}},
    {"cb_12", {2395, 40, 133, 80}},
    {"cb_13", {2528, 40, 133, 80}},
    {"cb_9", {2734, 36, 329, 92}},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 30, 30, 40, 40, 20},
    .differences = kCommandRowPlaces,
};

// The view's design: the same lists, no navigation, no product button. The header shows its
// form whole (3781 wide, with the box border 3800) and its frame holds it: at a width of 3150
// 单据号码 and 查单据 would lie past its edge, out of the operator's reach in a header that
// does not scroll. The window opens wide enough for that frame.
const DocumentControl kViewControls[] = {
    {"cb_8", Kind::Button, "销售查询", {3003, 36, 329, 92}, 130, true, false},
    {"gb_1", Kind::GroupBox, "报价单信息:", {69, 156, 3872, 884}, 10},
    {"dw_1", Kind::List, kHeaderList, {105, 212, 3800, 804}, 30},
    {"dw_3", Kind::List, kReceiptList, {2578, 240, 1152, 536}, 40, true, false},
    {"dw_4", Kind::HiddenList, kSavedList, {2528, 308, 686, 400}},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"gb_2", Kind::GroupBox, "报价商品明细:", {59, 1064, 3387, 940}, 90},
    {"cb_5", Kind::Button, "增行", {101, 1136, 329, 96}, 60},
    {"cb_6", Kind::Button, "删行", {430, 1136, 329, 96}, 140},
    {"dw_2", Kind::Lines, kLineList, {87, 1244, 3328, 720}, 50},
};

// Where the design places the command row otherwise.
const CommandRowButton kViewCommandRowPlaces[] = {
    {"cb_9", {2226, 36, 329, 92}},
};
// The command row: its tab numbers and steps.
const DocumentCommandRow kViewCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 0, 0, 0, 0, 20},
    .steps = DocumentCommandRow::Steps::None,
    .differences = kViewCommandRowPlaces,
};

QString lineListFor(const QString&)
{
    return QString::fromLatin1(kLineList);
}

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The sale price into dj, and through the discount factor zk into zkdj.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::TimesFactor}, .dj = {Price::Sale, Rate::AsIs},
     .amount = "ysje"},
};

} // namespace

const DocumentMember& quotationMember()
{
    static const DocumentMember member{
        .className = "w_bjd",
        .title = "报价单",
        .width = 4037,
        .height = 2380,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = lineListFor,
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "销售单位不能为空",
                  .quantityMissing = "",
                  .accountMissing = "收款帐户不能为空",
                  .summaryPrefix = "报价: 到[",
                  .savedLog = "报价单数据维护成功!",
                  .deletedLog = "销售单数据删除成功",
                  .cashSavedLog = "收款单数据维护成功!",
                  .cashSaveFailed = "收款数据保存失败!",
                  .rightsRefusedWithStopSign = true},
        .cashAmountColumn = "skje",
        .cashRow = receiptRow,
        .pickList = "w_sel_bjd",
        .productPicker = "w_sel_cpxx_bjd",
        .productLines = kProductLines,
        .productPickerColumns = {"spdm", "spxx_xh"},
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        // A quotation's lines have no serial column to walk down: Enter goes on as Tab does.
        .lineEnter = LineEnter::MovesOnAsTab,
        .newLineColumn = "spdm",
        .linesTakeHeaderWarehouse = true,
        .outstanding = Outstanding::NotKept,
        .headerTotal = HeaderTotal::None,
        .savedLines = SavedLines::DropsBlankLastTakesRest,
        .lineKinds = {.fixed = 20},
        .numberInLogs = NumberInLogs::Neither,
        .headerWidth = HeaderWidth::FrameAndFormWiden,
        .partnerKind = "",
        .fillsPartnerContact = false,
    };
    return member;
}

const DocumentMember& quotationViewMember()
{
    static const DocumentMember member = [] {
        DocumentMember m = quotationMember();
        m.className = "w_bjd_v";
        m.width = 4012;   // the header's frame (to 3941) with the right margin the resize gives gb_2
        m.height = 2500;
        m.controls = withCommandRow(kViewCommandRow, kViewControls);
        m.currentNumberRule = [] { return viewNumbers(); };
        m.handlerForUnknownNumber = false;
        m.stampsSave = false;   // the view's save leaves the stamp wb9 as it was
        m.headerWidth = HeaderWidth::Fixed;
        m.productLines = {};   // a view takes no products from a picker
        return m;
    }();
    return member;
}

} // namespace documents::quotation
