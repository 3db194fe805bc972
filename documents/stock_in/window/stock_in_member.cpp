#include "stock_in_member.h"
#include "stock_in_numbers.h"

#include "stock_in_lists.h"
#include "w_cprk.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"


namespace documents::stock_in {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 入库单 as designed. The payment part, its caption, the credit label, the
// document list, the look-up list, the price inquiry, the hint and the warehouse label are
// the document template's and never show.
const DocumentControl kControls[] = {
    {"cb_17", Kind::Button, "快速复制当前记录", {1838, 1020, 741, 96}, 0, false},
    {"dw_spxx", Kind::HiddenList, "", {2437, 640, 686, 400}},
    {"st_4", Kind::Text, "所属仓库:", {1207, 812, 256, 72}, 0, true, false},
    {"st_3", Kind::Text, "", {2569, 616, 457, 72}},
    {"cb_15", Kind::Button, "产品询价系统", {2167, 1024, 498, 100}, 0, false, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, true, false},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, true, false},
    {"dw_4", Kind::HiddenList, kDocumentList, {2455, 472, 686, 400}},
    {"dw_3", Kind::List, kPaymentList, {2578, 344, 1152, 536}, 0, true, false},
    {"cb_8", Kind::Button, "入库查询", {3003, 36, 411, 92}},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 3237, 664}, 10},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1144, 3328, 860}, 20},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}},
    {"gb_2", Kind::GroupBox, "入库产品明细:", {59, 968, 3387, 1092}},
    {"gb_1", Kind::GroupBox, "其他入库单信息:", {32, 152, 3730, 796}},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .steps = DocumentCommandRow::Steps::FromCb13,
};

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"wb1", "生产部门不能为空"},
    {"ckdm", "入库仓库不能为空"},
    {"jsr", "经手人不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The purchase price into dj, and raised by zk percent into zkdj; the line takes the size.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Purchase, Rate::RaiseByRate}, .dj = {Price::Purchase, Rate::AsIs},
     .writesSize = true, .amount = "yfje"},
};

} // namespace

const DocumentMember& stockInMember()
{
    static const DocumentMember member{
        .className = "w_cprk",
        .title = "入库单",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QString::fromLatin1(kLineList); },
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = "进货数量不能为零或者有空记录行.请检查!",
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "其它入库: 从[",
                  .savedLog = "其它入库单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .blankLine = "进货数量不能为零或者有空记录行.请检查!",
                  .deleteQuestion = "请确认是否删除当前单据?"},
        .cashAmountColumn = "fkje",
        .cashRow = cash_rows::stockPayment,
        .pickList = "w_sel_cprkd",
        .productPicker = "w_sel_cpxx_cprkd",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .quickCopyButton = "cb_17",
        .stepButtons = kStepButtonsReversed,
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        .newLineColumn = "spdm",
        .lineAmountColumn = "yfje",
        .linesTakeHeaderWarehouse = true,
        .outstanding = Outstanding::NotKept,
        .savedLines = SavedLines::ChecksEvery,
        .savedStaysNew = true,
        .numberInLogs = NumberInLogs::Neither,
        .headerWidth = HeaderWidth::Fixed,
        .currentNumberRule = stockInRule,
        .storedBySwitch = DocumentMember::StoredBySwitch::Disabling,
    };
    return member;
}

} // namespace documents::stock_in

namespace documents::stock_in {

namespace {

// The view's design, in the order it makes its controls, with its own tab numbers; only 打印,
// 退出 and the lines take input there. It has no quick copy.
const DocumentControl kViewControls[] = {
    {"dw_spxx", Kind::HiddenList, "", {2437, 640, 686, 400}, 60},
    {"st_4", Kind::Text, "所属仓库:", {1207, 812, 256, 72}, 0, true, false},
    {"st_3", Kind::Text, "", {2569, 616, 457, 72}},
    {"cb_15", Kind::Button, "产品询价系统", {2167, 1024, 498, 100}, 160, true, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 150},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, true, false},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, true, false},
    {"dw_4", Kind::HiddenList, kDocumentList, {2455, 472, 686, 400}, 50},
    {"cb_13", Kind::Button},
    {"cb_12", Kind::Button},
    {"cb_11", Kind::Button},
    {"cb_10", Kind::Button},
    {"dw_3", Kind::List, kPaymentList, {2578, 344, 1152, 536}, 40, true, false},
    {"cb_9", Kind::Button},
    {"cb_8", Kind::Button, "入库查询", {3003, 36, 411, 92}, 130},
    {"cb_7", Kind::Button},
    {"dw_1", Kind::List, kHeaderList, {73, 240, 3237, 664}, 30},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, kLineList, {87, 1144, 3328, 860}, 50},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 140},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 60},
    {"cb_4", Kind::Button},
    {"cb_3", Kind::Button},
    {"cb_2", Kind::Button},
    {"cb_1", Kind::Button},
    {"gb_2", Kind::GroupBox, "入库产品明细:", {59, 968, 3387, 1092}, 90},
    {"gb_1", Kind::GroupBox, "产品入库单信息:", {32, 152, 3730, 796}, 10},
};

// The view's command row: its tab numbers (增加, 删除, 保存, 打印, 退出, the four steps, 单据修改).
const DocumentCommandRow kViewCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 20, 40, 10, 30, 20},
    .steps = DocumentCommandRow::Steps::FromCb13,
};

} // namespace

const DocumentMember& stockInViewMember()
{
    static const DocumentMember member = [] {
        DocumentMember m = stockInMember();
        m.cashRow = nullptr;   // the view fills no cash row
        m.className = "w_cprk_v";
        m.title = "产品入库单";
        m.controls = withCommandRow(kViewCommandRow, kViewControls);
        m.texts.summaryPrefix = "进货: 从[";
        m.texts.savedLog = "进货单数据维护成功!";
        m.outstanding = Outstanding::LessPaid;
        // The view's lines have no Enter of their own: it goes on as Tab does.
        m.lineEnter = LineEnter::MovesOnAsTab;
        m.stampsSave = false;   // the view's save leaves wb9 as it was
        m.productLines = {};   // a view takes no products from a picker
        return m;
    }();
    return member;
}

} // namespace documents::stock_in
