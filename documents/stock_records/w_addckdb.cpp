#include "w_addckdb.h"

#include "numbered_record.h"
#include "product_names.h"
#include "record_numbers.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "text/gbk.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"

#include <any>
#include <optional>

namespace documents::stock_records {

namespace {

// The summary's column: zy char(50), counted in GBK bytes.
constexpr int kSummaryBytes = 50;

masterdata::EntryDialogLook dialogLook()
{
    masterdata::EntryDialogLook look = masterdata::recordDialogLook(
        QStringLiteral("ckdb"), QStringLiteral("id"), QStringLiteral("d_addckdb"), QStringLiteral("仓库调拨单录入"),
        QStringLiteral("仓库调拨"));
    look.width = 2862;
    look.height = 1348;
    look.frame = rt::UnitRect{37, 24, 2784, 880};
    look.form = {59, 64, 2720, 820};
    look.okCaption = QStringLiteral("保存[&C]");
    look.okButton = {700, 1000, 347, 104};
    look.leaveCaption = QStringLiteral("退出[&W]");
    look.leaveButton = {1700, 1000, 347, 104};
    look.required = {{QStringLiteral("djhm"), QStringLiteral("单据号码不能为空!")},
                     {QStringLiteral("spdm"), QStringLiteral("商品不能为空!")},
                     {QStringLiteral("dcck"), QStringLiteral("调出仓库不能为空!")},
                     {QStringLiteral("drck"), QStringLiteral("调入仓库不能为空!")},
                     {QStringLiteral("jsr"), QStringLiteral("经手人不能为空!")}};
    look.afterSave = masterdata::AfterSave::StayOpen;
    return look;
}

// The warehouse's name, the empty text for a code without a row, null where the row's name
// is; nothing when it could not be read.
std::optional<rt::Value> warehouseName(const rt::Value& code)
{
    rt::Value name{QString()};
    if (rt::sqlca()
            .selectInto(u"SELECT ckmc FROM ckxx WHERE ckdm = :code", {{QStringLiteral("code"), code}}, {&name})
            .failed())
        return std::nullopt;
    return name;
}

} // namespace

w_addckdb::w_addckdb()
    : EntryDialog(dialogLook())
{
    rt::ControlBuilder build(*this);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("打印[&P]"),
                                                    {1200, 1000, 347, 104}),
                     25);
    cb_3->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    on("cb_3", "clicked", [this] { print(); });
}

void w_addckdb::startNewRecord()
{
    startNumberedRecord(*dw_1, transferRecordNumbers());
}

// The maker's name, the product's name and model follow the code; empty when a row is missing.
void w_addckdb::showProduct(int row, const QString& code)
{
    rt::list::ListStore& form = *dw_1->store();
    rt::Value maker;
    rt::sqlca().selectInto(u"SELECT yhda.unit FROM spxx JOIN yhda ON yhda.orderno = spxx.orderno WHERE spxx.spdm = :code",
                           {{QStringLiteral("code"), code}}, {&maker});
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)form.setItem(row, u"yhda_unit", maker.isNull() ? rt::Value(QString()) : maker);
    showProductNames(form, row, code);
    (void)dw_1->setColumn(u"sl");   // the quantity is typed next, over the one shown
}

long w_addckdb::itemChanged()
{
    if_changed = true;
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"rq") {
        renumberForTypedDate(*dw_1, transferRecordNumbers(), args.data);
    } else if (args.objectName == u"spdm") {
        showProduct(args.row, args.data);
    }
    return 0;
}

// The dialog's own writes: choosing a product does not count as a change.
long w_addckdb::buttonClicked()
{
    const int row = clickedRow(u"b_1");
    const QString chosen = row > 0 ? pickers::pickOneProduct() : QStringLiteral("-1");
    if (chosen == u"-1")
        return 0;
    // Text columns take any text.
    (void)dw_1->store()->setItem(row, u"spdm", chosen);
    showProduct(row, chosen);
    return 0;
}

// The summary is cut to the bytes of zy, never inside a character.
bool w_addckdb::completeUnderLock(rt::list::ListStore& form)
{
    const std::optional<rt::Value> from = warehouseName(form.item(1, u"dcck"));
    const std::optional<rt::Value> to = from ? warehouseName(form.item(1, u"drck")) : std::nullopt;
    if (!to)
        return false;
    // Text joined to a null is null; zy takes a text as it comes, and null.
    if (from->isNull() || to->isNull())
        return form.setItem(1, u"zy", rt::Value()) == 1;
    return form.setItem(1, u"zy",
                        rt::text::byteLeft(QStringLiteral("仓库调拨:从") + from->toString() + QStringLiteral("到")
                                               + to->toString(),
                                           kSummaryBytes))
        == 1;
}

void w_addckdb::print()
{
    dw_1->acceptTextOrRevert();
    if (if_changed) {
        rt::messageBox(QStringLiteral("提示:"), QStringLiteral("数据已修改,请先保存!"));
        return;
    }
    common::st_preview preview;
    preview.bz = 1;
    preview.s_dataname = QStringLiteral("d_addckdb_print");
    preview.d_dataname = dw_1->instance();
    preview.text[1] = QStringLiteral("仓   库   调   拨   单");
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace documents::stock_records
