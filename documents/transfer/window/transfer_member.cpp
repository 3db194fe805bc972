#include "transfer_member.h"
#include "transfer_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"

#include <cstring>
#include <vector>

namespace documents::transfer {

namespace {

using Kind = DocumentControl::Kind;

// The controls of 仓库调拨单 as designed. The payment part and its caption never show; the
// lines leaving the source warehouse (dw_5) are the save's copies of the lines in dw_2.
const DocumentControl kControls[] = {
    {"cb_17", Kind::Button, "串号导入", {2985, 1028, 489, 92}, 160, false},
    {"dw_5", Kind::List, "d_ckdbmx_ck", {1326, 184, 3328, 860}, 60, true, false},
    {"cb_15", Kind::Button, "快速复制当前记录", {2034, 1020, 741, 96}, 100, false},
    {"cb_14", Kind::Button, "商品选择", {759, 1028, 329, 96}, 150},
    {"st_2", Kind::Text, "双击空白记录进行商品选择", {1271, 1036, 667, 72}, 0, false, false},
    {"st_1", Kind::Text, "付款信息", {2574, 232, 457, 72}, 0, false, false},
    {"dw_4", Kind::HiddenList, "d_sel_ckdb", {2455, 472, 686, 400}, 50},
    {"dw_3", Kind::List, "d_jhfk", {2578, 344, 1152, 536}, 40, true, false},
    {"cb_8", Kind::Button, "仓库调拨查询", {3003, 36, 411, 92}, 130},
    {"dw_1", Kind::List, "d_dbd", {73, 240, 3173, 664}, 30},
    {"st_xy", Kind::Text, "信用未通过", {2629, 260, 357, 256}, 0, true, false},
    {"dw_2", Kind::Lines, "d_ckdbmx_rk", {87, 1144, 3328, 860}, 50},
    {"cb_6", Kind::Button, "删行", {430, 1028, 329, 96}, 140},
    {"cb_5", Kind::Button, "增行", {101, 1028, 329, 96}, 60},
    {"gb_2", Kind::GroupBox, "调拨商品明细:", {59, 968, 3639, 1092}, 90},
    {"gb_1", Kind::GroupBox, "调拨单信息:", {32, 152, 3730, 796}, 10},
};

// The command row: its tab numbers and steps.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 20, 40, 10, 30, 20},
    .steps = DocumentCommandRow::Steps::FromCb13,
};

// Where the view's design differs from the entry's: the frames and lists span the window, and
// the view has no serial import.
struct ViewPlace {
    const char* name;
    rt::UnitRect place;
    const char* caption = nullptr;   // left out, the entry's
};
const ViewPlace kViewPlaces[] = {
    {"cb_8", {3003, 36, 411, 92}},
    {"gb_1", {37, 152, 3739, 796}},
    {"dw_5", {375, 1224, 3328, 860}},
    {"dw_1", {91, 240, 3639, 664}},
    {"gb_2", {37, 968, 3739, 1400}},
    {"dw_2", {91, 1144, 3639, 1192}},
    {"dw_5", {375, 1224, 3328, 860}},
};

std::vector<DocumentControl> viewControls()
{
    std::vector<DocumentControl> view;
    for (DocumentControl control : withCommandRow(kCommandRow, kControls)) {
        if (std::strcmp(control.name, "cb_17") == 0)
            continue;
        for (const ViewPlace& differs : kViewPlaces)
            if (std::strcmp(control.name, differs.name) == 0) {
                control.place = differs.place;
                if (differs.caption)
                    control.caption = differs.caption;
            }
        view.push_back(control);
    }
    return view;
}

const RequiredHeaderColumn kRequiredHeader[] = {
    {"djhm", "单据号码不能为空"},
    {"orderno", "进货单位不能为空"},
    {"ckdm", "调入仓库不能为空"},
    {"ph", "调出仓库不能为空"},
    {"jsr", "经手人不能为空"},
};

using Price = common::ProductPrice;
using Rate = common::RateRule;

// The sale price into zkdj, and divided by 1 + zk/100 into dj; the cost is the purchase price,
// and the line takes the size. The outgoing lines take no products.
constexpr common::ProductLineRule kProductLines[] = {
    {.lines = "dw_2", .zkdj = {Price::Sale, Rate::AsIs}, .dj = {Price::Sale, Rate::DivideByRate},
     .cbdj = Price::Purchase, .writesSize = true, .amount = "yfje"},
};

} // namespace

const DocumentMember& transferMember()
{
    static const DocumentMember member{
        .className = "w_ckdb_pl",
        .title = "仓库调拨单",
        .width = 3817,
        .height = 2500,
        .controls = withCommandRow(kCommandRow, kControls),
        .lineListFor = [](const QString&) { return QStringLiteral("d_ckdbmx_rk"); },
        .numberRule = documentNumbers(),
        .texts = {.partnerMissing = "进货单位不能为空",
                  .quantityMissing = "进货数量不能为零",
                  .accountMissing = "付款帐户不能为空",
                  .summaryPrefix = "仓库调拨从[",
                  .savedLog = "进货单数据维护成功!",
                  .deletedLog = "进货单数据删除成功",
                  .cashSavedLog = "付款单数据维护成功!",
                  .cashSaveFailed = "付款数据保存失败!",
                  .blankLine = "商品明细有空行，请检查！",
                  .rightsRefusedWithStopSign = true},
        .cashAmountColumn = "fkje",
        .cashRow = cash_rows::purchasePayment,
        .pickList = "w_sel_ckdb",
        .productPicker = "w_sel_cpxx_ckdb",
        .productLines = kProductLines,
        .requiredHeader = kRequiredHeader,
        .quickCopyMarksWithoutCopies = true,
        .stepButtons = kStepButtonsReversed,
        .newestStep = NewestStep::GoesFromTheNewDocument,
        .firstLineAtOpen = false,
        // The transfer's lines are entered by serial: 增行 puts the cursor on 手机串号, not on
        // the product as the other stock documents do.
        .newLineColumn = "ywdjmx_wb1",
        .lineAmountColumn = "yfje",
        .linesTakeHeaderWarehouse = true,
        .savedLines = SavedLines::ChecksEvery,
        .lineKinds = {.fixed = 3},
        .numberInLogs = NumberInLogs::Neither,
        .dueDateAtOpening = dueOnThe28th,
        .headerWidth = HeaderWidth::Fixed,
        .partnerKind = "gys",
        .fillsPartnerContact = false,
        .storedBySwitch = DocumentMember::StoredBySwitch::Neither,
    };
    return member;
}

const DocumentMember& transferViewMember()
{
    static const std::vector<DocumentControl> controls = viewControls();
    static const DocumentMember member = [] {
        DocumentMember m = transferMember();
        m.cashRow = nullptr;   // the view fills no cash row
        m.className = "w_ckdb_pl_v";
        m.width = 3877;
        m.height = 2500;
        m.controls = controls;
        m.productLines = {};   // a view takes no products from a picker
        return m;
    }();
    return member;
}

} // namespace documents::transfer
