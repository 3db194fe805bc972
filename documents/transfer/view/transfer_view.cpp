/*
 * Describes the transfer view as one constant record for the shared DocumentView and registers it
 * under the record's class name. Opening that class builds a DocumentView from the record, which
 * also carries the print handler.
 */
#include "transfer_view.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/view/document_view.h"
#include "documents/transfer/print/transfer_print.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::transfer {

namespace {

void printShownTransfer(DocumentView& view)
{
    // The view is reported as having no unsaved edits, so the print is never refused on that
    // ground.
    printTransfer(*view.dw_1, *view.dw_2, *view.dw_3, [] { return false; });
}

const DocumentViewMember& transferView()
{
    static const DocumentViewMember member{
        .className = QStringLiteral("w_ckdb_pl_v"),
        .title = QStringLiteral("仓库调拨单"),
        .headerList = QStringLiteral("d_dbd"),
        .lineList = QStringLiteral("d_ckdbmx_rk"),
        .cashList = QStringLiteral("d_jhfk"),
        .headerCaption = QStringLiteral("仓库调拨单信息:"),
        .linesCaption = QStringLiteral("调拨商品明细:"),
        .queryCaption = QStringLiteral("仓库调拨查询"),
        .pickList = QStringLiteral("w_sel_ckdb"),
        .partnerPicker = QStringLiteral("w_sel_khxx"),
        .numberRule = number_rules::warehouseTransfer(),
        .print = &printShownTransfer,
    };
    return member;
}

} // namespace

void registerTransferView(rt::WindowClasses& classes)
{
    const DocumentViewMember& member = transferView();
    // The factory captures the member by reference; it stays valid after this call because
    // transferView() holds it in a static.
    classes.add(member.className, [&member] { return std::make_unique<DocumentView>(member); });
}

} // namespace documents::transfer
