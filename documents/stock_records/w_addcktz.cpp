#include "w_addcktz.h"

#include "numbered_record.h"
#include "product_names.h"
#include "record_numbers.h"

#include "common/lists/uo_dwsort.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "value/decimal.h"
#include "widgets/entry_messages.h"

namespace documents::stock_records {

namespace {

masterdata::EntryDialogLook dialogLook()
{
    masterdata::EntryDialogLook look = masterdata::recordDialogLook(
        QStringLiteral("kctz"), QStringLiteral("id"), QStringLiteral("d_addcktz"), QStringLiteral("仓库调拨单录入"),
        QStringLiteral("仓库数量调整"));
    look.width = 2862;
    look.height = 1224;
    look.frame = rt::UnitRect{37, 32, 2784, 812};
    look.form = {59, 80, 2693, 716};
    look.okButton = {955, 924, 347, 104};
    look.leaveCaption = QStringLiteral("退出[&W]");
    look.leaveButton = {1518, 924, 347, 104};
    look.failureLogSubject = QStringLiteral("仓库调整");
    look.required = {{QStringLiteral("djhm"), QStringLiteral("单据号码不能为空!")},
                     {QStringLiteral("spdm"), QStringLiteral("商品不能为空!")},
                     {QStringLiteral("ckdm"), QStringLiteral("仓库不能为空!")},
                     {QStringLiteral("jsr"), QStringLiteral("经手人不能为空!")}};
    return look;
}

std::optional<rt::Decimal> decimalOf(const rt::Value& value)
{
    if (value.isNull())
        return std::nullopt;
    return rt::Decimal::parse(value.toString().toStdString());
}

} // namespace

w_addcktz::w_addcktz()
    : EntryDialog(dialogLook())
{
}

void w_addcktz::startNewRecord()
{
    startNumberedRecord(*dw_1, adjustmentNumbers());
}

// The stock of a pair without a stock row, or one that cannot be read, counts as 0.
void w_addcktz::readStockBefore(int row, const rt::Value& product, const rt::Value& warehouse)
{
    rt::Value stock;
    const bool read = rt::sqlca()
                          .selectInto(u"SELECT sl FROM spkc WHERE spdm = :spdm AND ckdm = :ckdm",
                                      {{QStringLiteral("spdm"), product}, {QStringLiteral("ckdm"), warehouse}}, {&stock})
                          .ok();
    rt::list::ListStore& form = *dw_1->store();
    // A stock as stored.
    (void)form.setItem(row, u"tzqsl", read && !stock.isNull() ? stock : rt::Value(rt::Decimal()));
    // The difference follows the new quantity before: a stale one would be stored as the gain or
    // loss. One that cannot be held is left empty for the save to refuse.
    (void)workOutDifference(row, form.item(row, u"tzhsl"));
    // The quantity after is typed next, over the 0.01 a new record shows; a text refused on
    // the way is told and keeps the cursor.
    (void)dw_1->setColumn(u"tzhsl");
}

bool w_addcktz::workOutDifference(int row, const rt::Value& after)
{
    rt::list::ListStore& form = *dw_1->store();
    const std::optional<rt::Decimal> before = decimalOf(form.item(row, u"tzqsl"));
    const std::optional<rt::Decimal> typed = decimalOf(after);
    if (form.setItem(row, u"yssl", before && typed ? rt::Value((*typed - *before).rounded(3)) : rt::Value()) == 1)
        return true;
    // A difference its column cannot hold is none: a stale one would be stored as the gain or loss.
    (void)form.setItem(row, u"yssl", rt::Value());   // no value fits every column
    return false;
}

bool w_addcktz::refusesWithoutWarehouse(int row)
{
    if (!dw_1->store()->item(row, u"ckdm").isNull())
        return false;
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("请先输入仓库名称"));
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setColumn(u"ckdm");
    return true;
}

long w_addcktz::itemChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    rt::list::ListStore& form = *dw_1->store();
    const QString& column = args.objectName;
    if (column == u"spdm") {
        if (refusesWithoutWarehouse(args.row)) {
            return refuseQuietly();
        }
        showProductNames(form, args.row, args.data);
        readStockBefore(args.row, args.data, form.item(args.row, u"ckdm"));
    } else if (column == u"ckdm") {
        if (!form.item(args.row, u"spdm").isNull())
            readStockBefore(args.row, form.item(args.row, u"spdm"), args.data);
    } else if (column == u"tzhsl") {
        // A quantity whose difference cannot be held is refused where it was typed, by its label.
        if (!workOutDifference(args.row, args.data))
            return 1;
        (void)dw_1->setColumn(u"jsr");   // itemchanged is taking the cell's text: nothing pends to refuse
    } else if (column == u"rq") {
        renumberForTypedDate(*dw_1, adjustmentNumbers(), args.data);
    }
    return 0;
}

long w_addcktz::buttonClicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.row < 1 || args.row > dw_1->store()->rowCount() || refusesWithoutWarehouse(args.row))
        return 0;
    if (args.objectName != u"b_1")
        return 0;
    const QString chosen = pickers::pickOneProduct();
    if (chosen == u"-1")
        return 0;
    rt::list::ListStore& form = *dw_1->store();
    // Text columns take any text.
    (void)form.setItem(args.row, u"spdm", chosen);
    showProductNames(form, args.row, chosen);
    readStockBefore(args.row, chosen, form.item(args.row, u"ckdm"));
    return 0;
}

// A difference of 0 reads "损", as a loss: only a gain above 0 is "盈".
bool w_addcktz::prepareWrite(rt::list::ListStore& form)
{
    if (!workOutDifference(1, form.item(1, u"tzhsl"))) {
        rt::widgets::tellRefusedValue(rt::valueInMessage(form.item(1, u"tzhsl").toString()), dw_1->labelOf(u"tzhsl"));
        return false;
    }
    const std::optional<rt::Decimal> difference = decimalOf(form.item(1, u"yssl"));
    const bool gain = difference && difference->sign() > 0;
    (void)form.setItem(1, u"zy", QStringLiteral("仓库数量调整: ") + (gain ? QStringLiteral("盈") : QStringLiteral("损")));
    return true;
}

} // namespace documents::stock_records
